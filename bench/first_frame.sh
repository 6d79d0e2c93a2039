#!/usr/bin/env bash
# The game's first frame beside SDL's floor, in one run, measured from outside under Xvfb at
# 1024x768: build/bench/bare_window (SDL's full-screen window, one filled frame; "bare" as
# SDL gives it, "borderless" with the flags the game once used, "mapped-full" opened as the
# game now opens it) and the game take turns, RUNS times each, first with no window manager,
# then under openbox. Each start is timed by build/bench/first_frame_probe from the exec to the
# window on the screen and to the first damage of its contents. BEFORE_BIN names another build
# of the game to take turns too.
#
#   RUNS=9 BEFORE_BIN=/tmp/old/starzap bench/first_frame.sh
set -euo pipefail
cd "$(dirname "$0")/.."

build=${BUILD_DIR:-build}
cmake --build "$build" --target starzap bare_window first_frame_probe >/dev/null
export STARZAP_BIN=${STARZAP_BIN:-$build/app/starzap}
probe=$(realpath "$build/bench/first_frame_probe")
runs=${RUNS:-5}
bare=$(realpath "$build/bench/bare_window")
programs=("bare:$bare" "borderless:$bare borderless" "mapped-full:$bare mapped-full"
  "starzap:$(realpath "$STARZAP_BIN")")
if [ -n "${BEFORE_BIN:-}" ]; then programs+=("before:$(realpath "$BEFORE_BIN")"); fi
source tests/e2e/lib.sh
e2e_start_x
mkdir -p "$E2E_TMP/work"

median() { sort -n | awk '{ a[NR] = $1 } END { m = (NR + 1) / 2; print (a[int(m)] + a[int(m + 0.5)]) / 2 }'; }

# One start of each program in turn, RUNS times, so that a change in the machine's load falls
# on all of them alike.
measure() {
  local desktop=$1 run entry
  for run in $(seq "$runs"); do
    for entry in "${programs[@]}"; do
      # shellcheck disable=SC2086 # the program's words
      (cd "$E2E_TMP/work" && "$probe" ${entry#*:}) >>"$E2E_TMP/$desktop-${entry%%:*}" \
        2>>"$E2E_TMP/programs.log" || { cat "$E2E_TMP/programs.log" >&2; exit 1; }
      sleep 0.3
    done
  done
}

echo "load before: $(cut -d' ' -f1-3 /proc/loadavg); $runs runs each at 1024x768 under Xvfb"
measure none
e2e_start_wm
measure openbox
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-8s %-11s %-12s %-16s %s\n' desktop program "mapped (ms)" "first frame (ms)" "each first frame"
for desktop in none openbox; do
  for entry in "${programs[@]}"; do
    results="$E2E_TMP/$desktop-${entry%%:*}"
    printf '%-8s %-11s %-12s %-16s %s\n' "$desktop" "${entry%%:*}" \
      "$(cut -d' ' -f1 "$results" | median)" "$(cut -d' ' -f2 "$results" | median)" \
      "$(cut -d' ' -f2 "$results" | paste -sd' ')"
  done
done
