#!/bin/bash
# The game ends at once however it is asked to, whatever the sound device is doing: Escape
# with a device that never finishes opening (ALSA writing into a named pipe nobody reads),
# and the desktop session's hang-up, which ends it as cleanly as SIGTERM (status 0).
source "$(dirname "$0")/lib.sh"

e2e_start_x
export STARZAP_FIRST_FRAME_STAMP=1

# A device that never answers.
mkdir -p "$E2E_TMP/home"
mkfifo "$E2E_TMP/home/pcm"
cat >"$E2E_TMP/home/.asoundrc" <<ASOUND
pcm.!default { type file; slave.pcm "null"; file "$E2E_TMP/home/pcm"; format "raw" }
ASOUND
HOME="$E2E_TMP/home" SDL_AUDIODRIVER=alsa e2e_start_game
e2e_wait_window
e2e_wait_first_frame
xdotool windowfocus --sync "$E2E_WINDOW" 2>/dev/null || true
e2e_key Escape
e2e_wait_exit 5
[ "$E2E_STATUS" = 124 ] && kill -9 "$E2E_GAME_PID"
[ "$E2E_STATUS" = 0 ] || e2e_fail "Escape with a stuck sound device: status $E2E_STATUS"
echo "Escape with a sound device that never opens: ended, status 0"

for signal in HUP TERM; do
  SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$E2E_TMP/output.raw" e2e_start_game
  e2e_wait_window
  e2e_wait_first_frame
  kill -s "$signal" "$E2E_GAME_PID"
  e2e_wait_exit 5
  [ "$E2E_STATUS" = 0 ] || e2e_fail "SIG$signal: status $E2E_STATUS, not a clean end"
  echo "SIG$signal: ended, status 0"
done
echo "PASS"
