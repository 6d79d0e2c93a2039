#!/usr/bin/env bash
# Measures the real program under Xvfb at 1024x768: start of the process to the first drawn
# frame, CPU used over 20 s of play, and peak resident memory. Prints the median of RUNS runs.
#
# The play: the arrows alternate every half second (held, so they auto-repeat) and Space is
# pressed once a second. Holding Space would fire at the key-repeat rate, and the misses would
# end the game within two seconds.
set -euo pipefail
cd "$(dirname "$0")/.."

export STARZAP_BIN=${STARZAP_BIN:-build/app/starzap}
runs=${RUNS:-5}
play_seconds=${PLAY_SECONDS:-20}
source tests/e2e/lib.sh
work=$E2E_TMP
e2e_start_x

ticks=$(getconf CLK_TCK)
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

median() { sort -n | awk '{ a[NR] = $1 } END { m = (NR + 1) / 2; print (a[int(m)] + a[int(m + 0.5)]) / 2 }'; }

: >"$work/first" >"$work/cpu" >"$work/peak"
for run in $(seq "$runs"); do
  # Sound is measured too where a device exists; elsewhere the game runs silent.
  start=$(date +%s%N)
  STARZAP_FIRST_FRAME_STAMP=1 "$STARZAP_BIN" 2>"$work/stderr" &
  game=$!
  E2E_GAME_PID=$game
  for _ in $(seq 100); do grep -q first-frame-realtime-ns "$work/stderr" && break; sleep 0.05; done
  stamp=$(awk '/first-frame-realtime-ns/ { print $2; exit }' "$work/stderr")
  echo "$(( (stamp - start) / 1000 ))" | awk '{ printf "%.1f\n", $1 / 1000 }' >>"$work/first"

  window=$(xdotool search --sync --pid "$game" | head -n 1)
  xdotool windowfocus --sync "$window" 2>/dev/null || true
  before=$(cpu_ticks "$game")
  for _ in $(seq "$play_seconds"); do
    xdotool keydown Left; sleep 0.25; xdotool key space; sleep 0.25; xdotool keyup Left
    xdotool keydown Right; sleep 0.5; xdotool keyup Right
  done
  after=$(cpu_ticks "$game")
  awk -v t="$(( after - before ))" -v hz="$ticks" 'BEGIN { printf "%.2f\n", t / hz }' >>"$work/cpu"
  awk '/VmHWM/ { printf "%.1f\n", $2 / 1024 }' "/proc/$game/status" >>"$work/peak"
  kill "$game"; wait "$game" 2>/dev/null || true
done

echo "runs: $runs at 1024x768 under Xvfb"
echo "start to first frame: $(median <"$work/first") ms (median; each: $(paste -sd' ' "$work/first"))"
echo "CPU over ${play_seconds} s of play: $(median <"$work/cpu") s (median; each: $(paste -sd' ' "$work/cpu"))"
echo "peak resident memory: $(median <"$work/peak") MB (median; each: $(paste -sd' ' "$work/peak"))"
