#!/usr/bin/env bash
# Installs what playing needs, builds only the game (the play preset, in build-play/), and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh play
cmake --preset play >/dev/null
cmake --build --preset play
exec build-play/app/starzap "$@"
