#!/usr/bin/env bash
# A gamepad in the real window (SDL's virtual one, in a test build of the program): plugged in
# while the game runs, its south button fires and the score changes, the d-pad moves the ship
# at the keyboard's repeat pace, Start pauses and resumes, and pulling the pad out with fire
# held leaves nothing held. Screenshots only of what lasts: a 100-ms beam is easily missed.
set -u
STARZAP_BIN=${STARZAP_VIRTUAL_PAD_BIN:-}
source "$(dirname "$0")/lib.sh"

# Screen regions in pixels (the window fills the 1024x768 screen). The ship starts at Left 512
# (its middle at x 538) and stands in the bottom rows; each of its steps is 300 twips, 20 pixels.
SHIP_CROP="1024x75+0+690"
SCORE_REGION="40 0 42 17"
# Left of the frame line at x 88, whose flickering colours are sometimes yellow too.
PAUSE_REGION="0 128 80 17"
YELLOW='r > 200 && g > 200 && b < 80'

# The middle column of the ship's green pixels in the bottom rows, or "none".
ship_x() {
  convert "$1" -crop "$SHIP_CROP" +repage -depth 8 rgb:- | "$E2E_PYTHON" -c '
import sys
data, width, xs = sys.stdin.buffer.read(), int(sys.argv[1]), []
for i in range(0, len(data) - 2, 3):
    r, g, b = data[i], data[i + 1], data[i + 2]
    if g > 90 and g > r + 40 and g > b + 30:
        xs.append((i // 3) % width)
print(sorted(xs)[len(xs) // 2] if len(xs) > 200 else "none")
' 1024
}

score() { e2e_green_text_mask "$1" 255 $SCORE_REGION; }
score_diff() { e2e_mask_diff "$(score "$1")" "$(score "$2")"; }

e2e_start_with_pad

e2e_screenshot "$E2E_TMP/before.png"
start_x=$(ship_x "$E2E_TMP/before.png")
[ "$start_x" != none ] && [ "$start_x" -ge 528 ] && [ "$start_x" -le 548 ] ||
  e2e_fail "the ship is not in the bottom middle at start (x $start_x)"

# A tap of the south button fires one shot: the score changes.
e2e_pad press a
sleep 0.05
e2e_pad release a
score_changed() {
  e2e_screenshot "$E2E_TMP/after.png"
  [ "$(score_diff "$E2E_TMP/before.png" "$E2E_TMP/after.png")" -ge 6 ]
}
e2e_wait_for 5 "the score caption to change after the south button" score_changed

# About a second of d-pad left: one step at the press, then one per repeat of the keyboard's
# default pace (the first 660 ms after the press, then every 40 ms) for as long as the pad
# says it was held.
e2e_pad press dpleft
sleep 1
e2e_pad release dpleft
sleep 0.3
e2e_screenshot "$E2E_TMP/moved.png"
moved_x=$(ship_x "$E2E_TMP/moved.png")
[ "$moved_x" != none ] || e2e_fail "no ship after the d-pad"
steps=$(( (start_x - moved_x + 10) / 20 ))
held=$(awk '/^virtual-pad: press dpleft/ { p = $NF } /^virtual-pad: release dpleft/ { r = $NF }
            END { print r - p }' "$E2E_TMP/game.err")
expected=$(( held < 660 ? 1 : 2 + (held - 660) / 40 ))
[ "$steps" -ge $((expected - 2)) ] && [ "$steps" -le $((expected + 2)) ] ||
  e2e_fail "d-pad left held $held ms moved the ship $steps steps, not $expected"

# Start pauses: the caption grows to "Resume Game"; a second press resumes.
e2e_screenshot "$E2E_TMP/running.png"
running=$(e2e_count "$E2E_TMP/running.png" $PAUSE_REGION "$YELLOW")
e2e_pad press start
e2e_pad release start
shows_paused() {
  e2e_screenshot "$E2E_TMP/paused.png"
  paused=$(e2e_count "$E2E_TMP/paused.png" $PAUSE_REGION "$YELLOW")
  [ "$paused" -gt "$running" ]
}
e2e_wait_for 5 "Start to pause (the caption's $running yellow pixels to grow)" shows_paused
[ "$(ship_x "$E2E_TMP/paused.png")" = none ] || e2e_fail "the ship still shows while paused"
e2e_pad press start
e2e_pad release start
# "Pause Game" again: its count, give or take edge pixels blended over a star passing behind.
shows_resumed() {
  e2e_screenshot "$E2E_TMP/resumed.png"
  resumed=$(e2e_count "$E2E_TMP/resumed.png" $PAUSE_REGION "$YELLOW")
  [ "$resumed" -lt "$paused" ] && [ $((resumed - running)) -le 3 ] &&
    [ $((running - resumed)) -le 3 ]
}
e2e_wait_for 5 "a second Start to resume ($running, then $paused yellow pixels)" shows_resumed

# Fire held, then the pad pulled out: keys pressed afterwards find Space up, so the score
# stays as it is.
e2e_pad press a
sleep 0.2
e2e_pad unplug
sleep 0.3
e2e_screenshot "$E2E_TMP/unplugged.png"
for key in Up Down Up; do
  e2e_key "$key"
  sleep 0.1
done
sleep 0.3
e2e_screenshot "$E2E_TMP/keys.png"
[ "$(score_diff "$E2E_TMP/unplugged.png" "$E2E_TMP/keys.png")" = 0 ] ||
  e2e_fail "fire stayed held after the pad was pulled out"
kill -0 "$E2E_GAME_PID" 2>/dev/null || e2e_fail "the game ended: $(e2e_game_stderr)"
echo "PASS: pad fires; d-pad held $held ms moved the ship $steps steps ($expected expected); pauses; lets go when unplugged"
