#!/usr/bin/env bash
# Measures the real program under Xvfb at 1024x768: start of the process to the first drawn
# frame, CPU used over 20 s of play, CPU used by the whole run, and peak resident memory. Prints
# the median of RUNS runs.
# BEFORE_BIN names another build of the game to take turns with, so that a change in the
# machine's load falls on both alike:
#
#   RUNS=5 BEFORE_BIN=/tmp/before/starzap SDL_AUDIODRIVER=dummy bench/measure.sh
#
# The play: the arrows alternate every half second (held, so they auto-repeat) and Space is
# pressed once a second. Holding Space would fire at the key-repeat rate, and the misses would
# end the game within two seconds.
#
# The play is counted from SETTLE_SECONDS (default 2) after the first frame: what a build does
# just after its first frame (opening the sound device, decoding the music) is start-up work,
# which another build may do before it. The whole run, from the exec to the process's end with
# every thread it ever had, counts all of it.
set -euo pipefail
cd "$(dirname "$0")/.."

export STARZAP_BIN=${STARZAP_BIN:-build/app/starzap}
runs=${RUNS:-5}
play_seconds=${PLAY_SECONDS:-20}
settle_seconds=${SETTLE_SECONDS:-2}
source tests/e2e/lib.sh
work=$E2E_TMP
e2e_start_x

# Nanoseconds of CPU the process's threads have run so far, as the scheduler counts them.
cpu_ns() { cat "/proc/$1/task/"*/schedstat | awk '{ ns += $1 } END { printf "%d\n", ns }'; }

# Runs a program: writes the wall clock's nanoseconds as it starts to $RUN_USAGE.start, its
# process id to $RUN_USAGE.pid and, once it has ended, the CPU seconds of all its threads and its
# peak resident memory in MB to $RUN_USAGE, from the kernel's account of the child.
run_counted() {
  python3 -c '
import os, sys, time
started = time.time_ns()
child = os.fork()
if child == 0:
    os.execvp(sys.argv[1], sys.argv[1:])
for name, value in ((".start", started), (".pid", child)):
    with open(os.environ["RUN_USAGE"] + name, "w") as out:
        out.write("%d\n" % value)
_, _, usage = os.wait4(child, 0)
with open(os.environ["RUN_USAGE"], "w") as out:
    out.write("%.3f %.1f\n" % (usage.ru_utime + usage.ru_stime, usage.ru_maxrss / 1024))
' "$@"
}

median() { sort -n | awk '{ a[NR] = $1 } END { m = (NR + 1) / 2; print (a[int(m)] + a[int(m + 0.5)]) / 2 }'; }

# One run of one build: its figures are added to its own files.
measure() {
  local name=$1 binary=$2
  # Sound is measured too where a device exists; elsewhere the game runs silent.
  : >"$work/stderr"  # the last run's stamp is no answer for this one
  rm -f "$work/usage.pid"
  RUN_USAGE="$work/usage" STARZAP_FIRST_FRAME_STAMP=1 run_counted "$binary" 2>"$work/stderr" &
  counter=$!
  until [ -s "$work/usage.pid" ]; do sleep 0.01; done
  game=$(cat "$work/usage.pid")
  E2E_GAME_PID=$game
  for _ in $(seq 100); do grep -q first-frame-realtime-ns "$work/stderr" && break; sleep 0.05; done
  stamp=$(awk '/first-frame-realtime-ns/ { print $2; exit }' "$work/stderr")
  start=$(cat "$work/usage.start")
  echo "$(( (stamp - start) / 1000 ))" | awk '{ printf "%.1f\n", $1 / 1000 }' >>"$work/$name-first"

  window=$(xdotool search --sync --pid "$game" | head -n 1)
  xdotool windowfocus --sync "$window" 2>/dev/null || true
  sleep "$settle_seconds"
  before=$(cpu_ns "$game")
  for _ in $(seq "$play_seconds"); do
    xdotool keydown Left; sleep 0.25; xdotool key space; sleep 0.25; xdotool keyup Left
    xdotool keydown Right; sleep 0.5; xdotool keyup Right
  done
  after=$(cpu_ns "$game")
  awk -v ns="$(( after - before ))" 'BEGIN { printf "%.3f\n", ns / 1e9 }' >>"$work/$name-cpu"
  awk '/VmHWM/ { printf "%.1f\n", $2 / 1024 }' "/proc/$game/status" >>"$work/$name-peak"
  kill "$game"; wait "$counter" 2>/dev/null || true
  cut -d' ' -f1 "$work/usage" >>"$work/$name-total"
}

programs=("this:$STARZAP_BIN")
if [ -n "${BEFORE_BIN:-}" ]; then programs+=("before:$BEFORE_BIN"); fi
echo "load before: $(cut -d' ' -f1-3 /proc/loadavg)"
for _ in $(seq "$runs"); do
  for entry in "${programs[@]}"; do measure "${entry%%:*}" "${entry#*:}"; done
done
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"

echo "runs: $runs at 1024x768 under Xvfb"
for entry in "${programs[@]}"; do
  name=${entry%%:*}
  if [ ${#programs[@]} -gt 1 ]; then echo "$name: ${entry#*:}"; fi
  echo "start to first frame: $(median <"$work/$name-first") ms" \
    "(median; each: $(paste -sd' ' "$work/$name-first"))"
  echo "CPU over ${play_seconds} s of play: $(median <"$work/$name-cpu") s" \
    "(median; each: $(paste -sd' ' "$work/$name-cpu"))"
  echo "CPU of the whole run: $(median <"$work/$name-total") s" \
    "(median; each: $(paste -sd' ' "$work/$name-total"))"
  echo "peak resident memory: $(median <"$work/$name-peak") MB" \
    "(median; each: $(paste -sd' ' "$work/$name-peak"))"
done
