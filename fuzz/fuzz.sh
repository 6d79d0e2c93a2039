#!/usr/bin/env bash
# Fuzzes the whole game with journals for the given number of seconds (default 600).
#   fuzz/fuzz.sh [SECONDS]
# Builds the fuzz target with clang (the fuzz preset, in build-fuzz/), grows the corpus
# build-fuzz/corpus from the seed journals in fuzz/corpus, and keeps every finding as a journal
# in build-fuzz/findings: `starzap --replay FILE --headless` plays it again. A sixth of the time
# fuzzes the parsers of the scores, games-played and settings files (store_fuzzer, seeds in
# fuzz/store_corpus); its findings are such files. Exits 1 on a finding.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
total=$seconds
build=build-fuzz

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
mkdir -p "$build/corpus" "$build/store-corpus" "$build/findings"
# A sixth of the time (10 s at least) goes to the parsers of the player's files.
store_seconds=$((seconds / 6 > 10 ? seconds / 6 : 10))
seconds=$((seconds > store_seconds ? seconds - store_seconds : 1))

status=0
"$build/fuzz/game_fuzzer" -max_total_time="$seconds" -dict=fuzz/journal.dict -max_len=16384 \
  -timeout=20 -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$build/findings/" \
  "$build/corpus" fuzz/corpus 2>"$build/fuzz.log" || status=$?
if [ "$status" -eq 0 ]; then
  "$build/fuzz/store_fuzzer" -max_total_time="$store_seconds" -max_len=4096 -timeout=20 \
    -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$build/findings/" \
    "$build/store-corpus" fuzz/store_corpus 2>"$build/store-fuzz.log" || status=$?
  [ "$status" -eq 0 ] || cp "$build/store-fuzz.log" "$build/fuzz.log"
fi
grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$build/fuzz.log" || true
if [ "$status" -ne 0 ]; then
  grep -E '^(broken:|==[0-9]+==ERROR|SUMMARY)' "$build/fuzz.log" || tail -n 30 "$build/fuzz.log"
  echo "fuzz: a finding, kept as a journal in $build/findings/:" >&2
  ls -1 "$build/findings" >&2
  exit 1
fi
echo "fuzz: nothing found in ${total} s"
