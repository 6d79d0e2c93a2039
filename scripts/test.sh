#!/usr/bin/env bash
# Installs what is missing, builds, runs every test (the window tests start their own Xvfb),
# then builds the Debian package and checks it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh test
scripts/build.sh
ctest --test-dir build --output-on-failure
scripts/check-deb.sh
