#!/usr/bin/env bash
# Builds the game and its tests with AddressSanitizer and UndefinedBehaviorSanitizer in
# build-asan/ (the asan preset) and runs every test on that build. Any report from any instrumented process
# fails, including a game that a window test ended from outside: the reports go to files,
# which are checked at the end.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset asan >/dev/null
cmake --build --preset asan

reports=$PWD/build-asan/sanitizer-reports
rm -rf "$reports"
mkdir -p "$reports"
# Each report is named after the program that made it (asan.starzap.PID, asan.platform_tests.PID).
export ASAN_OPTIONS="detect_leaks=1:check_initialization_order=1:log_exe_name=1:log_path=$reports/asan"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:log_exe_name=1:log_path=$reports/ubsan"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"

status=0
ctest --test-dir build-asan --output-on-failure -j2 -E '^e2e_wayland_window$' || status=$?
# On Wayland, libraries that SDL and EGL load at run time (the compositor's client side, the
# software GL) leak one-time allocations; they are unloaded by exit, so a suppression cannot
# name them. That test runs without leak checks; memory errors are still caught there.
ASAN_OPTIONS=${ASAN_OPTIONS/detect_leaks=1/detect_leaks=0} \
  ctest --test-dir build-asan --output-on-failure -R '^e2e_wayland_window$' || status=$?
if compgen -G "$reports/*" >/dev/null; then
  for report in "$reports"/*; do
    echo "==== sanitizer report $report"
    cat "$report"
  done
  echo "FAIL: sanitizer reports above" >&2
  exit 1
fi
exit "$status"
