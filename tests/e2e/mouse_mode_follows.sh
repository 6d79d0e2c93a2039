#!/bin/bash
# In mouse mode the ship and the pointer readout follow a pointer moved by another program
# (XTest), over the window and, in see-through mode, off the window's input region.
source "$(dirname "$0")/lib.sh"
export SDL_AUDIODRIVER=dummy

# The ship's metallic green, as in the other ship tests.
GREEN='g > 120 && g > r + 40 && g > b + 40 && r + b > 0'
# The readout (left 0, top 352, 89x17): dark green text, RGB(0, 64, 0); the instruction line
# passes over it in red for its first seconds.
READOUT_AREA="0 352 89 17"
SHOT="$E2E_TMP/shot.png"

# Green ship pixels in the bottom 125 rows, 63 wide from x $1, in the last screenshot.
ship_pixels() { e2e_count "$SHOT" "$1" $((768 - 125)) 63 125 "$GREEN"; }
ship_at() { [ "$(ship_pixels "$1")" -gt 200 ]; }

# The readout's text in the last screenshot (see e2e_green_text_mask).
readout_mask() { e2e_green_text_mask "$SHOT" 64 $READOUT_AREA; }
readout_clear() {
  # shellcheck disable=SC2086
  [ "$(e2e_count "$SHOT" $READOUT_AREA 'r > 200 && g < 60')" -eq 0 ]
}
# Whether the readout shows the text of a mask, give or take a pixel rounded either way.
readout_is() { [ "$(e2e_mask_diff "$(readout_mask)" "$1")" -le 1 ]; }
# Whether the readout shows some text, clearly another than a mask's.
readout_not() {
  local now
  now=$(readout_mask)
  [[ "$now" == *1* ]] && [ "$(e2e_mask_diff "$now" "$1")" -ge 6 ]
}

# Takes screenshots until a condition holds, for $1 seconds at most.
wait_for() {
  local deadline=$((SECONDS + $1))
  shift
  while [ "$SECONDS" -lt "$deadline" ]; do
    e2e_screenshot "$SHOT"
    "$@" && return 0
    kill -0 "$E2E_GAME_PID" 2>/dev/null || e2e_fail "the game exited: $(e2e_game_stderr)"
    sleep 0.05
  done
  return 1
}

e2e_start_x
STARZAP_FIRST_FRAME_STAMP=1 e2e_start_game
e2e_wait_window
e2e_wait_first_frame

e2e_click 40 280  # "Enable Mouse Mode"
# The ship's Left is the pointer's x times 14.3 twips, at 15 twips to the pixel.
for place in "300 500 286" "600 400 572"; do
  read -r x y ship_x <<<"$place"
  xdotool mousemove "$x" "$y"
  wait_for 5 ship_at "$ship_x" ||
    e2e_fail "pointer at $x,$y: no ship at x $ship_x ($(ship_pixels "$ship_x") green pixels)"
done
echo "ok: the ship follows the pointer over the window"

wait_for 40 readout_clear || e2e_fail "the instruction line stays over the readout"
xdotool mousemove 300 500
wait_for 5 readout_not "" || e2e_fail "no readout at 300,500"
at_first=$(readout_mask)
xdotool mousemove 600 400
wait_for 5 readout_not "$at_first" || e2e_fail "the readout kept its text after a move to 600,400"
# Back to the first place by another way: the same text as the first time.
xdotool mousemove 900 100
wait_for 5 readout_not "$(readout_mask)" || e2e_fail "the readout kept its text after 900,100"
xdotool mousemove 300 500
wait_for 5 readout_is "$at_first" || e2e_fail "the readout at 300,500 differs from the first time"
echo "ok: the readout follows the pointer"

# See-through mode: outside the menu column the pointer is over what lies below the window,
# which hears nothing of it; the ship still follows.
e2e_click 40 240  # "Transparent Mode (Still Buggy)"
for place in "800 300 762" "200 600 190"; do
  read -r x y ship_x <<<"$place"
  xdotool mousemove "$x" "$y"
  wait_for 5 ship_at "$ship_x" ||
    e2e_fail "see-through, pointer at $x,$y: no ship at x $ship_x ($(ship_pixels "$ship_x"))"
done
echo "ok: the ship follows the pointer off the window's input region"

e2e_close_window
e2e_wait_exit 10
[ "$E2E_STATUS" = 0 ] || e2e_fail "exit status $E2E_STATUS after a close: $(e2e_game_stderr)"
if e2e_game_stderr | grep -q 'only while it is over the window'; then
  e2e_fail "on X11 the game said it cannot follow the pointer off the window"
fi
