#!/usr/bin/env bash
# Runs the window tests (or those matching REGEX) N times in a row and stops at the first
# failure; a failing test names the folder that keeps its screenshots. BUILD picks the build.
# Usage: tests/repeat.sh N [REGEX]
set -u
cd "$(dirname "$0")/.."
runs=${1:?usage: tests/repeat.sh N [REGEX]}
regex=${2:-.}
build=${BUILD:-build}

for run in $(seq "$runs"); do
  if ! ctest --test-dir "$build" -L e2e -R "$regex" --output-on-failure >"$build/repeat.log" 2>&1; then
    cat "$build/repeat.log"
    echo "FAIL: run $run of $runs failed; the tests before it passed $((run - 1)) times"
    exit 1
  fi
  echo "run $run: $(grep -E 'tests passed' "$build/repeat.log")"
done
echo "PASS: every window test matching '$regex' passed $runs runs in a row:"
grep -E '^ *[0-9]+/[0-9]+ Test' "$build/repeat.log" | sed -E 's/^ *[0-9]+\/[0-9]+ Test +#[0-9]+: //; s/ \.+ +Passed.*//' | tr '\n' ' '
echo
