#!/usr/bin/env bash
# Installs what is missing, builds, runs every test (the window tests start their own Xvfb),
# builds the Debian package and checks it, fuzzes the game for a minute, then runs every test
# again on a build with the address and undefined-behaviour sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh test
scripts/build.sh
ctest --test-dir build --output-on-failure
scripts/check-deb.sh
# A minute of fuzzing the whole game with journals, in a clang build of its own.
bench/fuzz.sh 60
# The same tests again on a build with AddressSanitizer and UndefinedBehaviorSanitizer.
scripts/sanitize.sh
