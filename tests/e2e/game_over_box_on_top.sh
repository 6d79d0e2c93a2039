#!/usr/bin/env bash
# The game-over box lies over everything drawn on the field: it comes up while the red
# instruction line is still sliding across, and not one red pixel of the line shows inside the
# box while the line crosses it. Then Escape answers the box as its OK, and the game ends.
set -u
source "$(dirname "$0")/lib.sh"

BOX_REGION="312 284 400 200"
BOX_FACE='r == 212 && g == 208 && b == 200'
LINE_RED='r > 150 && g < 90 && b < 90'
# The instruction line's rows at 96 dpi: Top 5160 twips, 495 high.
LINE_Y=344
LINE_H=33

shots=0
press_space() {
  e2e_keydown space
  sleep 0.05
  e2e_keyup space
  sleep 0.03
  shots=$((shots + 1))
}
box_or_end() {
  kill -0 "$E2E_GAME_PID" 2>/dev/null || e2e_fail "the game ended without its box"
  e2e_box_showing $BOX_REGION
}
# The line shows on both sides of the box at once: it lies across it.
line_across() {
  e2e_screenshot "$E2E_TMP/across.png"
  [ "$(e2e_count "$E2E_TMP/across.png" $((x0 - 40)) $LINE_Y 40 $LINE_H "$LINE_RED")" -gt 20 ] &&
    [ "$(e2e_count "$E2E_TMP/across.png" $((x1 + 1)) $LINE_Y 40 $LINE_H "$LINE_RED")" -gt 20 ]
}

e2e_start_x
STARZAP_FIRST_FRAME_STAMP=1 e2e_start_game
e2e_wait_window
e2e_wait_first_frame
e2e_no_autorepeat
xdotool windowfocus "$E2E_WINDOW" 2>/dev/null

# Every shot misses (the enemy starts left of the ship's column); the 26th ends the game, a few
# seconds in, while the line has yet to reach the box.
while [ "$shots" -lt 26 ]; do press_space; done
extra=0
until box_or_end; do
  [ "$extra" -lt 30 ] || e2e_fail "no game-over box after $shots presses of Space"
  sleep 0.3
  press_space
  extra=$((extra + 1))
done

e2e_screenshot "$E2E_TMP/box.png"
read -r x0 y0 x1 y1 <<<"$(e2e_bbox "$E2E_TMP/box.png" $BOX_REGION "$BOX_FACE")"
[ "$y0" -lt $LINE_Y ] && [ "$y1" -gt $((LINE_Y + LINE_H)) ] ||
  e2e_fail "the box ($x0,$y0 to $x1,$y1) does not span the line's rows"
[ "$(e2e_count "$E2E_TMP/box.png" $((x1 + 1)) $LINE_Y $((1024 - x1 - 1)) $LINE_H "$LINE_RED")" -eq 0 ] ||
  e2e_fail "the line has already passed the box's left edge"

# The box's inside is watched straight from the server for red while the line comes across.
e2e_watch_start 20 $((x0 + 1)) $((y0 + 1)) $((x1 - x0 - 1)) $((y1 - y0 - 1)) "$LINE_RED" 1
e2e_wait_for 25 "the instruction line across the box" line_across
# (Not in $(...): only this shell can wait for the watcher.)
e2e_watch_result >"$E2E_TMP/red.count"
red=$(cat "$E2E_TMP/red.count")
[ "$red" -eq 0 ] || e2e_fail "$red red pixels of the instruction line inside the box"

e2e_key Escape
e2e_wait_exit 5
[ "$E2E_STATUS" -eq 0 ] || e2e_fail "Escape did not close the box (status $E2E_STATUS)"
echo "PASS: the line crossed the box without showing in it; Escape closed the box"
