#!/usr/bin/env bash
# A shot in the real window: the beam flashes above the ship and the score caption changes.
# Then misses drive the score below -25: the game's own box comes up in the middle of the
# window, Enter closes it, and the program ends with status 0.
set -u
source "$(dirname "$0")/lib.sh"

# Screen regions in pixels (the window fills the 1024x768 screen). The ship stands at Left
# 512, so its shot column is x 538 and the beam spans about x 532 to 544.
BEAM_REGION="528 100 20 500"
BEAM_COLOURS='r > 230 && g > 170 && b < 200'
SCORE_REGION="40 0 42 17"
BOX_REGION="312 284 400 200"

shots=0
# One key-down of Space. The game asks whether Space is held when the event arrives, so the key
# stays down a moment instead of being tapped.
press_space() {
  e2e_keydown space
  sleep 0.05
  e2e_keyup space
  sleep 0.03
  shots=$((shots + 1))
}

score_changed() {
  e2e_screenshot "$E2E_TMP/after.png"
  [ "$(e2e_mask_diff "$score_before" "$(e2e_green_text_mask "$E2E_TMP/after.png" 255 $SCORE_REGION)")" \
    -ge 6 ]
}

e2e_start_x
STARZAP_FIRST_FRAME_STAMP=1 e2e_start_game
e2e_wait_window
e2e_wait_first_frame
e2e_no_autorepeat
xdotool windowfocus "$E2E_WINDOW" 2>/dev/null

e2e_screenshot "$E2E_TMP/before.png"
[ "$(e2e_count "$E2E_TMP/before.png" $BEAM_REGION "$BEAM_COLOURS")" -lt 50 ] ||
  e2e_fail "beam-coloured pixels above the ship before any shot"
score_before=$(e2e_green_text_mask "$E2E_TMP/before.png" 255 $SCORE_REGION)

# The beam shows for one 100-ms tick: a watcher reads the region straight from the server
# while Space goes down.
e2e_watch_start 3 $BEAM_REGION "$BEAM_COLOURS" 300
press_space
beam=$(e2e_watch_result)
[ "$beam" -ge 300 ] || e2e_fail "no beam above the ship after a shot (at most $beam pixels)"

e2e_wait_for 5 "the score caption to change" score_changed
e2e_box_showing $BOX_REGION && e2e_fail "a message box after $shots shots"

# Every shot so far missed: the enemy starts left of the ship's column. The 26th miss takes
# the score from -25 to -26, which ends the game.
while [ "$shots" -lt 26 ]; do press_space; done
# A key-down the game saw with Space already up fires nothing: make up for it, one at a time.
extra=0
box_or_end() {
  kill -0 "$E2E_GAME_PID" 2>/dev/null || e2e_fail "the game ended without its box"
  e2e_box_showing $BOX_REGION
}
deadline=$(($(e2e_now_ms) + 2000))
until box_or_end; do
  if [ "$(e2e_now_ms)" -ge "$deadline" ]; then
    [ "$extra" -lt 3 ] || e2e_fail "no game-over box after $shots presses of Space"
    press_space
    extra=$((extra + 1))
    deadline=$(($(e2e_now_ms) + 2000))
  fi
done

e2e_key Return
e2e_wait_exit 5
[ "$E2E_STATUS" -eq 0 ] || e2e_fail "the game's exit status was $E2E_STATUS"
echo "PASS: beam and score after a shot; game over after $shots presses of Space"
