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
SCORE_CROP="42x17+40+0"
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

box_showing() {
  local shot="$E2E_TMP/box.png" face title
  e2e_screenshot "$shot"
  face=$(e2e_count "$shot" $BOX_REGION 'r == 212 && g == 208 && b == 200')
  title=$(e2e_count "$shot" $BOX_REGION 'r == 10 && g == 36 && b == 106')
  [ "$face" -gt 2000 ] && [ "$title" -gt 300 ]
}

e2e_start_x
e2e_start_game
e2e_wait_window
xdotool windowfocus "$E2E_WINDOW" 2>/dev/null
sleep 1

e2e_screenshot "$E2E_TMP/before.png"
[ "$(e2e_count "$E2E_TMP/before.png" $BEAM_REGION "$BEAM_COLOURS")" -lt 50 ] ||
  e2e_fail "beam-coloured pixels above the ship before any shot"

# The beam shows for one 100-ms tick; a slow screenshot may miss it, so allow a few tries.
beam=0
for attempt in 1 2 3; do
  e2e_keydown space
  sleep 0.03
  e2e_screenshot "$E2E_TMP/shot.png"
  e2e_keyup space
  shots=$((shots + 1))
  beam=$(e2e_count "$E2E_TMP/shot.png" $BEAM_REGION "$BEAM_COLOURS")
  [ "$beam" -gt 300 ] && break
  sleep 0.2
done
[ "$beam" -gt 300 ] || e2e_fail "no beam above the ship after $shots shots ($beam pixels)"

sleep 0.3
e2e_screenshot "$E2E_TMP/after.png"
convert "$E2E_TMP/before.png" -crop "$SCORE_CROP" +repage "$E2E_TMP/score_before.png"
convert "$E2E_TMP/after.png" -crop "$SCORE_CROP" +repage "$E2E_TMP/score_after.png"
changed=$(compare -metric AE "$E2E_TMP/score_before.png" "$E2E_TMP/score_after.png" null: 2>&1)
[ "${changed%%.*}" -gt 0 ] 2>/dev/null || e2e_fail "the score caption did not change"
box_showing && e2e_fail "a message box after $shots shots"

# Every shot so far missed: the enemy starts left of the ship's column. The 26th miss takes
# the score from -25 to -26, which ends the game.
while [ "$shots" -lt 26 ]; do press_space; done
sleep 0.5
# A key-down the game saw with Space already up fires nothing: make up for it, one at a time.
extra=0
until box_showing; do
  [ "$extra" -lt 3 ] || e2e_fail "no game-over box after $shots presses of Space"
  kill -0 "$E2E_GAME_PID" 2>/dev/null || e2e_fail "the game ended without its box"
  press_space
  extra=$((extra + 1))
  sleep 0.5
done

e2e_key Return
e2e_wait_exit 5
[ "$E2E_STATUS" -eq 0 ] || e2e_fail "the game's exit status was $E2E_STATUS"
echo "PASS: beam and score after a shot; game over after $shots presses of Space"
