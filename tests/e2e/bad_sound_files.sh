#!/bin/bash
# Sound files that cannot be played never stop the game: with a named pipe as the music and
# noise as the shot's effect, the game fires, keeps answering keys, names both files once on
# standard error, and ends on Escape.
source "$(dirname "$0")/lib.sh"

export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$E2E_TMP/output.raw" STARZAP_FIRST_FRAME_STAMP=1
work="$E2E_TMP/work"
mkdir -p "$work"
mkfifo "$work/gm.zunt"
head -c 200000 /dev/urandom >"$work/zp.zunt"

e2e_start_x
e2e_start_game "$work"
e2e_wait_window
e2e_wait_first_frame
xdotool windowfocus --sync "$E2E_WINDOW" 2>/dev/null || true

for shot in 1 2 3; do
  e2e_keydown space
  sleep 0.15
  e2e_keyup space
  sleep 0.2
done
kill -0 "$E2E_GAME_PID" 2>/dev/null || e2e_fail "the game ended by itself: $(e2e_game_stderr)"

e2e_key Escape
e2e_wait_exit 5
# A frozen game ignores SIGTERM too: the clean-up could not end it.
[ "$E2E_STATUS" = 124 ] && kill -9 "$E2E_GAME_PID"
[ "$E2E_STATUS" = 0 ] || e2e_fail "Escape did not end the game (status $E2E_STATUS): $(e2e_game_stderr)"

expect_said_once() {
  local count
  count=$(grep -cF "$1" "$E2E_TMP/game.err")
  [ "$count" = 1 ] || e2e_fail "said $count times, not once: $1; stderr: $(e2e_game_stderr)"
}
expect_said_once "cannot play gm.zunt (a named pipe, not a sound file); going on without music"
expect_said_once "cannot play zp.zunt (not a sound the game can play: "
echo "PASS"
