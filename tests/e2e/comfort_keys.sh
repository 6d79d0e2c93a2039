#!/usr/bin/env bash
# Keys for comfort in the real window: P pauses and the Pause key resumes, as the menu's pause
# command does; a fire key of the player's own (--key-fire "Left Ctrl") fires and Space no
# longer does; with --pause-on-focus-loss the game pauses when its window loses the keyboard,
# and is still paused when it gets it back.
set -u
source "$(dirname "$0")/lib.sh"

SCORE_REGION="40 0 42 17"
# Left of the frame line at x 88, whose flickering colours are sometimes yellow too.
PAUSE_REGION="0 128 80 17"
YELLOW='r > 200 && g > 200 && b < 80'

pause_pixels() {
  e2e_screenshot "$E2E_TMP/$1.png"
  e2e_count "$E2E_TMP/$1.png" $PAUSE_REGION "$YELLOW"
}
# "Resume Game" has more yellow pixels than "Pause Game".
shows_paused() { [ "$(pause_pixels paused)" -gt $((running + 4)) ]; }
# "Pause Game" again, give or take edge pixels blended over a star passing behind.
shows_running() {
  local now
  now=$(pause_pixels resumed)
  [ $((now - running)) -le 3 ] && [ $((running - now)) -le 3 ]
}
score() { e2e_green_text_mask "$E2E_TMP/$1.png" 255 $SCORE_REGION; }
score_changed() {
  e2e_screenshot "$E2E_TMP/after.png"
  [ "$(e2e_mask_diff "$(score before)" "$(score after)")" -ge 6 ]
}

e2e_start_x
STARZAP_FIRST_FRAME_STAMP=1 e2e_start_game "$E2E_TMP/work" --key-fire "Left Ctrl" \
  --pause-on-focus-loss
e2e_wait_window
e2e_wait_first_frame
e2e_no_autorepeat
xdotool windowfocus "$E2E_WINDOW" 2>/dev/null
sleep 0.5
running=$(pause_pixels running)

e2e_key p
e2e_wait_for 5 "P to pause (the caption's $running yellow pixels to grow)" shows_paused
e2e_key Pause
e2e_wait_for 5 "the Pause key to resume ($running yellow pixels again)" shows_running

# Space is no longer the fire key: the score stays. Left Ctrl fires: the score changes.
e2e_screenshot "$E2E_TMP/before.png"
e2e_keydown space
sleep 0.05
e2e_keyup space
sleep 0.5
e2e_screenshot "$E2E_TMP/after-space.png"
[ "$(e2e_mask_diff "$(score before)" "$(score after-space)")" -lt 3 ] ||
  e2e_fail "Space still fired with Left Ctrl as the fire key"
e2e_keydown Control_L
sleep 0.05
e2e_keyup Control_L
e2e_wait_for 5 "the score to change after Left Ctrl" score_changed

e2e_drop_focus
e2e_wait_for 5 "losing the focus to pause the game" shows_paused
xdotool windowfocus "$E2E_WINDOW" 2>/dev/null
sleep 1
shows_paused || e2e_fail "the game resumed by itself when the focus came back"
e2e_key p
e2e_wait_for 5 "P to resume" shows_running
kill -0 "$E2E_GAME_PID" 2>/dev/null || e2e_fail "the game ended: $(e2e_game_stderr)"
echo "PASS: P pauses, Pause resumes; Left Ctrl fires and Space does not; focus loss pauses"
