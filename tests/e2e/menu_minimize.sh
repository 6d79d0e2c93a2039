#!/bin/bash
# Under a window manager "Minimize" iconifies the window and pauses the game; restoring it
# stands the ship on the bottom edge again, and it shows there once the game is resumed.
source "$(dirname "$0")/lib.sh"
export SDL_AUDIODRIVER=dummy

# The ship's metallic green; the planets' speed labels, pure green text (no red, no blue),
# drift through the bottom rows too and must not count.
GREEN='g > 120 && g > r + 40 && g > b + 40 && r + b > 0'

iconic() {
  xprop -id "$E2E_WINDOW" WM_STATE 2>/dev/null | grep -q 'Iconic' ||
    xprop -id "$E2E_WINDOW" _NET_WM_STATE 2>/dev/null | grep -q '_NET_WM_STATE_HIDDEN'
}
not_iconic() { ! iconic; }

# Green ship pixels in a column of the bottom 125 rows, x from $1, 63 wide.
ship_pixels() {
  e2e_screenshot "$E2E_TMP/shot.png"
  e2e_count "$E2E_TMP/shot.png" "$1" $((768 - 125)) 63 125 "$GREEN"
}
ship_at() { [ "$(ship_pixels "$1")" -gt 200 ]; }

# The menu's yellow is on the screen: the window has been drawn.
menu_drawn() {
  e2e_screenshot "$E2E_TMP/menu.png"
  [ "$(e2e_count "$E2E_TMP/menu.png" 0 128 90 213 'r > 200 && g > 200 && b < 80')" -gt 150 ]
}

e2e_start_x
e2e_start_wm
STARZAP_FIRST_FRAME_STAMP=1 e2e_start_game
e2e_wait_window
e2e_wait_first_frame
e2e_no_autorepeat
# The window fills the 1024x768 screen; the ship's left edge starts at the middle, x 512.
e2e_wait_for 5 "the ship at the bottom middle at start" ship_at 512
xdotool windowactivate --sync "$E2E_WINDOW"
for step in 1 2 3 4 5; do
  e2e_keydown Left
  sleep 0.1
  e2e_keyup Left
  sleep 0.1
done
# Five steps of 300 twips: 100 pixels.
e2e_wait_for 5 "the ship to move left by five steps" ship_at 412

e2e_click_menu minimize
e2e_wait_for 5 "the window to be minimized" iconic
echo "minimized: $(xprop -id "$E2E_WINDOW" WM_STATE | tr -s ' \n' ' ')"

xdotool windowactivate --sync "$E2E_WINDOW" 2>/dev/null || xdotool windowmap --sync "$E2E_WINDOW"
e2e_wait_for 5 "the window to come back" not_iconic
e2e_wait_for 5 "the window to be drawn again" menu_drawn
[ "$(e2e_count "$E2E_TMP/menu.png" 512 $((768 - 125)) 63 125 "$GREEN")" -eq 0 ] ||
  e2e_fail "the ship shows though the game is paused"

e2e_click_menu pause  # "Resume Game"
e2e_wait_for 5 "the ship at the bottom middle after the restore" ship_at 512
[ "$(ship_pixels 412)" -lt 20 ] || e2e_fail "the ship is still where it was moved to"
echo "ship back at the bottom middle"
echo "PASS"
