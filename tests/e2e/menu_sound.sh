#!/bin/bash
# Listening to the game: SDL's disk driver records the mixed output (16-bit stereo, 44.1 kHz,
# in real time). The music is heard from the start and falls silent on "Turn Music Off"; a
# shot is heard over the silence, and not at all with the effects off.
source "$(dirname "$0")/lib.sh"

RAW="$E2E_TMP/output.raw"
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$RAW"
BYTES_PER_SECOND=$((44100 * 4))

recorded() { stat -c %s "$RAW" 2>/dev/null || echo 0; }

# Where the recording has got to, on a whole stereo frame.
mark() { echo $(($(recorded) / 4 * 4)); }

# Prints "rms peak" of what was recorded since the mark.
level_since() {
  local from=$1 to
  to=$(mark)
  [ "$to" -gt "$from" ] || e2e_fail "nothing recorded since byte $from"
  tail -c +$((from + 1)) "$RAW" | head -c $((to - from)) |
    sox -t raw -r 44100 -e signed -b 16 -c 2 - -n stat 2>&1 |
    awk '/^RMS +amplitude/ { rms = $3 } /^Maximum amplitude/ { peak = $3 } END { print rms, peak }'
}

# Prints "rms peak" of what is recorded during the next $1 seconds.
listen() {
  local from
  from=$(mark)
  sleep "$1"
  level_since "$from"
}

# A press long enough for the game to see the key held when it polls it.
shoot() {
  e2e_keydown space
  sleep 0.15
  e2e_keyup space
}

expect_sound() {  # what, "rms peak"
  awk -v rms="${2% *}" 'BEGIN { exit !(rms > 0.01) }' || e2e_fail "$1: silent ($2)"
  echo "$1: rms/peak $2"
}
expect_silence() {
  awk -v peak="${2#* }" 'BEGIN { exit !(peak < 0.001) }' || e2e_fail "$1: not silent ($2)"
  echo "$1: rms/peak $2"
}
expect_blip() {
  awk -v peak="${2#* }" 'BEGIN { exit !(peak > 0.05) }' || e2e_fail "$1: no effect heard ($2)"
  echo "$1: rms/peak $2"
}

click_label() {  # x y in window pixels
  xdotool mousemove --window "$E2E_WINDOW" "$1" "$2" click 1
}

e2e_start_x
e2e_start_game
e2e_wait_window
for tries in $(seq 200); do
  [ "$(recorded)" -ge $((BYTES_PER_SECOND / 2)) ] && break
  sleep 0.05
done
[ "$(recorded)" -gt 0 ] || e2e_fail "no audio recorded: $(e2e_game_stderr)"

expect_sound "music at start" "$(listen 1)"

click_label 36 160  # "Turn Music Off"
sleep 0.4           # what the mixer had buffered drains
expect_silence "music off" "$(listen 1)"

from=$(mark)
shoot
sleep 1  # the shot's effect, and the hit's if it hit, have played out
expect_blip "shot with the music off" "$(level_since "$from")"
expect_silence "after the shot" "$(listen 0.6)"

click_label 40 184  # "Turn Effects Off"
sleep 0.2
from=$(mark)
shoot
sleep 0.6
expect_silence "shot with the effects off" "$(level_since "$from")"

click_label 36 160  # "Turn Music On"
sleep 0.4
expect_sound "music on again" "$(listen 1)"

if e2e_game_stderr | grep -E "no audio device|cannot play"; then
  e2e_fail "the game could not play its sounds"
fi
echo "PASS"
