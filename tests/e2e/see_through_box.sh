#!/bin/bash
# In see-through mode clicks pass through the window outside the menu column, but a message box
# takes them while it is open: the game-over box's OK is clicked with the pointer and the game
# ends. Beside the box, clicks still fall through to the window below.
source "$(dirname "$0")/lib.sh"
export SDL_AUDIODRIVER=dummy

BOX_REGION="312 284 400 200"
FACE='r == 212 && g == 208 && b == 200'

# The input region of the game's window as "x y w h" lines (xwininfo -shape lists it).
input_region() {
  "$E2E_PYTHON" - "$E2E_WINDOW" <<'PY'
import sys
from Xlib import display
from Xlib.ext import shape
d = display.Display()
for r in d.create_resource_object("window", int(sys.argv[1])).shape_get_rectangles(
        shape.SK.Input).rectangles:
    print(r.x, r.y, r.width, r.height)
PY
}
# The pointer at a point of the screen falls on the game's window (1) or through it (0).
clicks_land() {
  local x=$1 y=$2 rx ry rw rh
  while read -r rx ry rw rh; do
    [ "$x" -ge "$rx" ] && [ "$x" -lt $((rx + rw)) ] && [ "$y" -ge "$ry" ] &&
      [ "$y" -lt $((ry + rh)) ] && return 0
  done <<<"$(input_region)"
  return 1
}

e2e_start_x
e2e_start_wm
STARZAP_FIRST_FRAME_STAMP=1 e2e_start_game
e2e_wait_window
e2e_wait_first_frame
e2e_no_autorepeat
xdotool windowactivate --sync "$E2E_WINDOW" 2>/dev/null

e2e_switch see-through 0 224 80 33
clicks_land 20 240 || e2e_fail "the menu column lets clicks through: $(input_region)"
clicks_land 512 384 && e2e_fail "see-through mode takes clicks in the field: $(input_region)"

# 26 misses take the score below -25: the game-over box opens.
shots=0
until e2e_box_showing $BOX_REGION; do
  [ "$shots" -lt 40 ] || e2e_fail "no game-over box after $shots presses of Space"
  e2e_game_running
  e2e_keydown space
  sleep 0.05
  e2e_keyup space
  sleep 0.03
  shots=$((shots + 1))
done
read -r x0 y0 x1 y1 <<<"$(e2e_bbox "$E2E_TMP/box.png" $BOX_REGION "$FACE")"
[ -n "${y1:-}" ] || e2e_fail "no box face in $BOX_REGION"
# The OK button: centred, 12 px above the box's bottom edge, 23 high.
ok_x=$(((x0 + x1) / 2)) ok_y=$((y1 - 12 - 11))
clicks_land "$ok_x" "$ok_y" || e2e_fail "the box's OK lets clicks through: $(input_region)"
clicks_land $((x1 + 40)) "$ok_y" && e2e_fail "clicks beside the box land on it: $(input_region)"
echo "ok: with a box open in see-through mode, the box takes clicks and its side does not"

e2e_click "$ok_x" "$ok_y"
e2e_wait_exit 10
[ "$E2E_STATUS" -eq 0 ] || e2e_fail "OK clicked, the game's exit status was $E2E_STATUS"
echo "ok: the OK click closed the game-over box and ended the game"
