#!/usr/bin/env bash
# Installs what playing needs, builds only the game (in build-play/), and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh play
cmake -S . -B build-play -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DSTARZAP_BUILD_TESTS=OFF -DSTARZAP_BUILD_BENCHMARKS=OFF
ninja -C build-play starzap
exec build-play/platform/starzap "$@"
