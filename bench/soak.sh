#!/usr/bin/env bash
# Soak: runs the optimized game under Xvfb and openbox for MINUTES (default 30) while
# bench/soak_player.py plays it at a steady pace, with music and effects mixed (SDL's disk
# driver, into /dev/null). After the player's warm-up (every command once), every 30 s it
# samples the game's resident memory, open files and CPU; at the end it clicks Exit and prints
# the growth per 10 minutes after the first minute.
# Fails on memory growth beyond 64 KB per 10 minutes, any growth in open files, or a game that
# ends before it is told to. Usage: bench/soak.sh [MINUTES]; STARZAP_BIN picks another binary.
set -u
cd "$(dirname "$0")/.."
minutes=${1:-30}

if [ -z "${STARZAP_BIN:-}" ]; then
  cmake --preset release >/dev/null || exit 1
  cmake --build --preset release >/dev/null || exit 1
  export STARZAP_BIN=build-release/app/starzap
fi
source tests/e2e/lib.sh
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null

hz=$(getconf CLK_TCK)
samples="$E2E_TMP/samples"
log="$E2E_TMP/player.log"

# One line: seconds since start, VmRSS in KB, open files, CPU ticks so far.
sample() {
  local rss fds cpu
  rss=$(awk '/^VmRSS:/ { print $2 }' "/proc/$E2E_GAME_PID/status" 2>/dev/null) || return 1
  fds=$(ls "/proc/$E2E_GAME_PID/fd" 2>/dev/null | wc -l)
  cpu=$(awk '{ print $14 + $15 }' "/proc/$E2E_GAME_PID/stat" 2>/dev/null) || return 1
  [ -n "$rss" ] && [ -n "$cpu" ] || return 1
  echo "$((($(e2e_now_ms) - started) / 1000)) $rss $fds $cpu" >>"$samples"
}

e2e_start_x
e2e_start_wm
STARZAP_FIRST_FRAME_STAMP=1 e2e_start_game
e2e_wait_window
e2e_wait_first_frame
xdotool windowactivate --sync "$E2E_WINDOW" 2>/dev/null

"$E2E_PYTHON" bench/soak_player.py "$E2E_WINDOW" $((minutes * 60)) "$log" &
player=$!
# The clock starts once every command has run once: one-time loads are not growth.
warmed_up() {
  grep -q 'warmed up' "$log" 2>/dev/null && return 0
  kill -0 "$player" 2>/dev/null || e2e_fail "the player stopped warming up: $(tail -n 1 "$log")"
  e2e_game_running
  return 1
}
e2e_wait_for 180 "the player's warm-up" warmed_up
started=$(e2e_now_ms)
next=0
ended=""
while kill -0 "$player" 2>/dev/null; do
  if ! kill -0 "$E2E_GAME_PID" 2>/dev/null; then
    ended="the game ended by itself after $((($(e2e_now_ms) - started) / 1000)) s"
    kill "$player" 2>/dev/null
    break
  fi
  if [ $(($(e2e_now_ms) - started)) -ge $((next * 1000)) ]; then
    sample
    next=$((next + 30))
  fi
  sleep 1
done
wait "$player" || ended="the player stopped: $(tail -n 1 "$log")"
[ -n "$ended" ] || sample

echo "minute  resident MB  open files  CPU % (last 30 s)"
awk -v hz="$hz" '{
  cpu = NR > 1 ? 100 * ($4 - cpu_before) / hz / ($1 - t_before) : 0
  printf "%6.1f  %11.2f  %10d  %17.1f\n", $1 / 60, $2 / 1024, $3, cpu
  t_before = $1; cpu_before = $4
}' "$samples"

# Growth after the first minute: each 10-minute stretch, and the least-squares slope over all.
awk '$1 >= 60 {
  n++; t[n] = $1; rss[n] = $2; fds[n] = $3
  sx += $1; sy += $2; sxx += $1 * $1; sxy += $1 * $2
}
END {
  if (n < 3) { print "too few samples after the first minute"; exit 1 }
  for (i = 1; i < n; i = j) {
    for (j = i + 1; j < n && t[j] - t[i] < 600; j++) {}
    printf "resident memory from minute %.1f to %.1f: %+d KB\n", t[i] / 60, t[j] / 60, rss[j] - rss[i]
  }
  slope = (n * sxy - sx * sy) / (n * sxx - sx * sx) * 600
  lo = hi = fds[1]
  for (i = 2; i <= n; i++) { if (fds[i] < lo) lo = fds[i]; if (fds[i] > hi) hi = fds[i] }
  printf "resident memory trend: %+.1f KB per 10 minutes (goal: at most 64)\n", slope
  printf "open files: %d to %d (goal: no growth)\n", lo, hi
  exit !(slope <= 64 && fds[n] <= fds[1])
}' "$samples"
verdict=$?
echo "player: $(tail -n 1 "$log")"
grep 'trouble:' "$log" | sed 's/^/player: /'

[ -z "$ended" ] || e2e_fail "$ended: $(e2e_game_stderr | tail -n 5)"
e2e_click_menu exit
e2e_wait_exit 10
[ "$E2E_STATUS" = 0 ] || e2e_fail "exit status $E2E_STATUS after Exit: $(e2e_game_stderr | tail -n 5)"
echo "the game ran for ${minutes} minutes and ended on Exit with status 0"
[ "$verdict" = 0 ] || e2e_fail "memory or open files grew"
