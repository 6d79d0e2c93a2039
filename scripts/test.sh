#!/usr/bin/env bash
# Installs what is missing, builds, runs every test (the window tests start their own Xvfb),
# builds the Debian package and checks it, then fuzzes the game for a minute.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh test
scripts/build.sh
ctest --test-dir build --output-on-failure
scripts/check-deb.sh
# A minute of fuzzing the whole game with journals, in a clang build of its own.
bench/fuzz.sh 60
