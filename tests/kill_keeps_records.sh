#!/usr/bin/env bash
# Kills the real game with SIGKILL at a random moment, 20 times (KILLS to change), in one home:
# Space is held from the first frame, so the game ends by misses within about two seconds and a
# kill lands before, at or after its end. After each kill the table must read whole, hold every
# game it held before, and the last kept game must replay. Prints one line per kill.
#
#   STARZAP_BIN=build/app/starzap tests/kill_keeps_records.sh
set -uo pipefail
cd "$(dirname "$0")/.."

export STARZAP_BIN=${STARZAP_BIN:-build/app/starzap}
kills=${KILLS:-20}
source tests/e2e/lib.sh
e2e_start_x
export SDL_AUDIODRIVER=dummy STARZAP_FIRST_FRAME_STAMP=1
data="$HOME/.local/share/starzap"

failures=0
fail() {
  echo "  FAIL: $*"
  failures=$((failures + 1))
}

before=0
printf '%4s %8s %11s %7s %6s  %s\n' kill "after(s)" "journal(s)" entries kept \
  "the last kept game replays to"
for i in $(seq "$kills"); do
  e2e_start_game
  e2e_wait_first_frame
  e2e_wait_window
  xdotool windowfocus "$E2E_WINDOW" 2>/dev/null
  xdotool keydown space
  delay=$(awk -v r="$RANDOM" 'BEGIN { printf "%.2f", 0.2 + 3.8 * r / 32767 }')
  sleep "$delay"
  kill -KILL "$E2E_GAME_PID"
  wait "$E2E_GAME_PID" 2>/dev/null
  E2E_GAME_PID=""
  xdotool keyup space

  scores=$("$STARZAP_BIN" --scores 2>"$E2E_TMP/scores.err") || fail "--scores failed"
  [ -s "$E2E_TMP/scores.err" ] && fail "--scores said: $(cat "$E2E_TMP/scores.err")"
  entries=$(grep -c '^ *[0-9]*\. ' <<<"$scores")
  [ "$entries" -ge "$before" ] || fail "the table lost games: $entries after $before"
  before=$entries
  ls "$data"/scores.damaged-* >/dev/null 2>&1 && fail "a table was set aside as damaged"
  kept=$(ls "$data/games" | wc -l)
  [ "$kept" -le $((entries + 10)) ] || fail "$kept kept games for $entries in the table"
  ending=$("$STARZAP_BIN" --replay-last --headless 2>"$E2E_TMP/replay.err" | sed -n 's/^ended: //p') ||
    fail "--replay-last failed: $(cat "$E2E_TMP/replay.err")"
  [ -n "$ending" ] || fail "the last kept game does not replay: $(cat "$E2E_TMP/replay.err")"
  # How far into the game its journal reaches (its last line's time, from start-up).
  last=$(ls "$data/games" | tail -n 1)
  reach=$(tail -n 1 "$data/games/$last" | awk '{ printf "%.2f", $1 / 1000 }')
  printf '%4d %8s %11s %7d %6d  %s\n' "$i" "$delay" "$reach" "$entries" "$kept" "${ending:0:70}"
done
echo "table file: $(head -c 200 "$data/scores" | head -n 3 | tr '\n' '|')"
if [ "$failures" -gt 0 ]; then
  echo "FAIL: $failures checks failed"
  exit 1
fi
echo "PASS: $kills kills, the table whole and the last game replaying after each"
