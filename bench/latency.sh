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

bin=${STARZAP_BIN:-build/platform/starzap}
probe=${KEY_TO_SCREEN:-build/bench/key_to_screen}
count=${1:-120}
work=$(mktemp -d)
# A home of its own: the game keeps its scores, games and settings there, not in the real one.
export HOME="$work/home"
unset XDG_DATA_HOME XDG_CONFIG_HOME
mkdir -p "$HOME"
game_options=()
if [ -n "${LATENCY_KEYS:-}" ]; then
  read -r own_left own_right <<<"$LATENCY_KEYS"
  game_options=(--key-left "${own_left^^}" --key-right "${own_right^^}")
fi

exec 3>"$work/displayfd"
Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
cleanup() {
  kill "$xvfb" 2>/dev/null || true
  pkill -P $$ 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
for _ in $(seq 100); do [ -s "$work/displayfd" ] && break; sleep 0.05; done
export DISPLAY=:$(head -n 1 "$work/displayfd")

start_game() {
  STARZAP_FIRST_FRAME_STAMP=1 SDL_AUDIODRIVER=dummy "$bin" "${game_options[@]}" 2>"$work/stderr" &
  game=$!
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
