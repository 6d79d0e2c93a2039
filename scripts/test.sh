#!/usr/bin/env bash
# Installs what is missing, checks that the setup would remove nothing on a machine with JACK 2,
# builds, runs every test (the window tests start their own Xvfb), builds the Debian source and
# binary packages and checks them (lintian, hardening, a second build identical to the first),
# installs them and runs their autopkgtests, fuzzes the game for a minute, then runs every test
# again on a build with the address and undefined-behaviour sanitizers. The clean-chroot builds
# and piuparts take longer than CI has: scripts/check-clean-build.sh runs them for a packager.
set -euo pipefail
cd "$(dirname "$0")/.."
step() { echo "==== $* ($(date -u +%T))"; }

step setup
scripts/setup.sh test
scripts/check-setup.sh
step build
scripts/build.sh
step tests
ctest --preset dev
step package
changes=$(scripts/check-deb.sh build-deb | tail -n 1)
step reproducible
scripts/check-reproducible.sh build-deb build-deb-again/elsewhere
step autopkgtest
scripts/autopkgtest.sh "$changes"
# A minute of fuzzing the whole game with journals, in a clang build of its own.
step fuzz
fuzz/fuzz.sh 60
# The same tests again on a build with AddressSanitizer and UndefinedBehaviorSanitizer.
step sanitize
scripts/sanitize.sh
step done
