#!/bin/bash
# Listening to the game: SDL's disk driver records the mixed output (16-bit stereo, 44.1 kHz,
# in real time). The music is heard from the start and falls silent on "Turn Music Off"; a
# shot is heard over the silence, and not at all with the effects off.
source "$(dirname "$0")/lib.sh"

RAW="$E2E_TMP/output.raw"
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$RAW"

# A press long enough for the game to see the key held when it polls it.
shoot() {
  e2e_keydown space
  sleep 0.15
  e2e_keyup space
}

rms_above() { awk -v rms="${1% *}" -v limit="$2" 'BEGIN { exit !(rms > limit) }'; }
peak_above() { awk -v peak="${1#* }" -v limit="$2" 'BEGIN { exit !(peak > limit) }'; }

expect_sound() {  # what, "rms peak"
  rms_above "$2" 0.01 || e2e_fail "$1: silent ($2)"
  echo "$1: rms/peak $2"
}
expect_silence() {
  peak_above "$2" 0.001 && e2e_fail "$1: not silent ($2)"
  echo "$1: rms/peak $2"
}
expect_blip() {
  peak_above "$2" 0.05 || e2e_fail "$1: no effect heard ($2)"
  echo "$1: rms/peak $2"
}

# Until a short stretch of the recording is silent, or has sound: what the mixer had
# buffered when a switch was clicked has drained.
quiet_now() { ! peak_above "$(e2e_listen 0.3)" 0.001; }
loud_now() { rms_above "$(e2e_listen 0.3)" 0.01; }

e2e_start_x
STARZAP_FIRST_FRAME_STAMP=1 e2e_start_game
e2e_wait_window
e2e_wait_first_frame
e2e_no_autorepeat
e2e_wait_for 15 "the first half second of sound" e2e_sound_recorded_since 0 0.5

expect_sound "music at start" "$(e2e_listen 1)"

e2e_switch music 0 152 73 17  # "Turn Music Off"
e2e_wait_for 10 "the music to stop" quiet_now
expect_silence "music off" "$(e2e_listen 1)"

from=$(e2e_sound_mark)
shoot
e2e_wait_for 15 "the shot to be recorded" e2e_sound_recorded_since "$from" 1
expect_blip "shot with the music off" "$(e2e_sound_level_since "$from")"
e2e_wait_for 10 "the shot's sound to end" quiet_now
expect_silence "after the shot" "$(e2e_listen 0.6)"

e2e_switch effects 0 176 81 17  # "Turn Effects Off"
from=$(e2e_sound_mark)
shoot
e2e_wait_for 15 "a second after the shot to be recorded" e2e_sound_recorded_since "$from" 1
expect_silence "shot with the effects off" "$(e2e_sound_level_since "$from")"

e2e_switch music 0 152 73 17  # "Turn Music On"
e2e_wait_for 10 "the music to come back" loud_now
expect_sound "music on again" "$(e2e_listen 1)"

if e2e_game_stderr | grep -E "no audio device|cannot play"; then
  e2e_fail "the game could not play its sounds"
fi
echo "PASS"
