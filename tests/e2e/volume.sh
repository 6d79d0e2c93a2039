#!/bin/bash
# Volumes, heard through SDL's disk driver (16-bit stereo, 44.1 kHz, in real time): the music
# at --music-volume 50 is about half as loud as at the default; at 0 it is silent while a shot
# still sounds; --effects-volume 0 silences the shots, and the menu's music switch still
# works on top of a volume.
source "$(dirname "$0")/lib.sh"

export SDL_AUDIODRIVER=disk

shoot() {
  e2e_keydown space
  sleep 0.15
  e2e_keyup space
}
peak_above() { awk -v peak="${1#* }" -v limit="$2" 'BEGIN { exit !(peak > limit) }'; }
quiet_now() { ! peak_above "$(e2e_listen 0.3)" 0.001; }
loud_now() { ! quiet_now; }

# Starts a game recording into the file NAME.raw, with the options that follow.
start() {
  RAW="$E2E_TMP/$1.raw"
  shift
  SDL_DISKAUDIOFILE="$RAW" STARZAP_FIRST_FRAME_STAMP=1 e2e_start_game "$E2E_TMP/work" "$@"
  e2e_wait_window
  e2e_wait_first_frame
  e2e_no_autorepeat
  xdotool windowfocus "$E2E_WINDOW" 2>/dev/null
  e2e_wait_for 15 "the first half second of sound" e2e_sound_recorded_since 0 0.5
}
stop() {
  kill "$E2E_GAME_PID"
  wait "$E2E_GAME_PID" 2>/dev/null
}
# A shot, then a second of sound: "rms peak".
shot_level() {
  local from
  from=$(e2e_sound_mark)
  shoot
  e2e_wait_for 15 "the shot to be recorded" e2e_sound_recorded_since "$from" 1
  e2e_sound_level_since "$from"
}

e2e_start_x
start full
full=$(e2e_listen 2)
stop

start half --music-volume 50 --effects-volume 0
half=$(e2e_listen 2)
ratio=$(awk -v a="${half% *}" -v b="${full% *}" 'BEGIN { printf "%.2f", a / b }')
awk -v r="$ratio" 'BEGIN { exit !(r > 0.35 && r < 0.65) }' ||
  e2e_fail "music at 50: rms ${half% *} against ${full% *} at 100 (ratio $ratio)"
e2e_switch music 0 152 73 17  # "Turn Music Off"
e2e_wait_for 10 "the music to stop" quiet_now
silent_shot=$(shot_level)
peak_above "$silent_shot" 0.001 && e2e_fail "a shot sounded at effects volume 0 ($silent_shot)"
e2e_switch music 0 152 73 17  # "Turn Music On"
e2e_wait_for 10 "the music to come back at 50" loud_now
stop

start mute --music-volume 0
mute=$(e2e_listen 1)
peak_above "$mute" 0.001 && e2e_fail "music at volume 0 is heard ($mute)"
shot=$(shot_level)
peak_above "$shot" 0.05 || e2e_fail "no shot heard at music volume 0 ($shot)"
stop

if grep -E "no audio device|cannot play" "$E2E_TMP/game.err"; then
  e2e_fail "the game could not play its sounds"
fi
echo "music rms/peak: $full at 100, $half at 50 (ratio $ratio), $mute at 0; shot $shot, $silent_shot at effects 0"
echo "PASS: volumes"
