#!/usr/bin/env bash
# Measures what the player feels, from outside the real program under Xvfb at 1024x768:
#  - key to screen: COUNT arrow presses (XTest) at random moments, each timed until the X
#    server's damage shows the ship in its new place; min/median/p90/p99/max;
#  - timer pace: with no input, the time from the first frame to the game-over box, which at
#    1024x768 comes after 502 intervals of the 100-ms timers; given as ticks per 60 s.
# Usage: bench/latency.sh [COUNT]   (STARZAP_BIN picks the binary)
# With keys of the player's own: LATENCY_KEYS="a d" bench/latency.sh presses A and D, and the
# game is started with --key-left A --key-right D.
set -euo pipefail
cd "$(dirname "$0")/.."

export STARZAP_BIN=${STARZAP_BIN:-build/app/starzap}
probe=${KEY_TO_SCREEN:-build/bench/key_to_screen}
count=${1:-120}
game_options=()
if [ -n "${LATENCY_KEYS:-}" ]; then
  read -r own_left own_right <<<"$LATENCY_KEYS"
  game_options=(--key-left "${own_left^^}" --key-right "${own_right^^}")
fi
source tests/e2e/lib.sh
work=$E2E_TMP
e2e_start_x

start_game() {
  STARZAP_FIRST_FRAME_STAMP=1 SDL_AUDIODRIVER=dummy "$STARZAP_BIN" "${game_options[@]}" 2>"$work/stderr" &
  game=$!
  E2E_GAME_PID=$game
  for _ in $(seq 200); do grep -q first-frame-realtime-ns "$work/stderr" && break; sleep 0.02; done
  window=$(xdotool search --sync --pid "$game" | head -n 1)
}

start_game
xdotool windowfocus --sync "$window" 2>/dev/null || true
"$probe" keys "$window" "$count" ${LATENCY_KEYS:-}
kill "$game"; wait "$game" 2>/dev/null || true

start_game
"$probe" pace "$window" >"$work/pace"
first=$(awk '/first-frame-realtime-ns/ { print $2; exit }' "$work/stderr")
box=$(awk '/game-over-box-realtime-ns/ { print $2 }' "$work/pace")
kill "$game" 2>/dev/null; wait "$game" 2>/dev/null || true
awk -v ns="$((box - first))" 'BEGIN {
  s = ns / 1e9
  printf "game-over box %.2f s after the first frame (502 intervals: 50.20 s on time): %.0f ticks per 60 s\n", s, 502 * 60 / s
}'
