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

# Green ship pixels in a column of the bottom 125 rows, x from $1, 63 wide.
ship_pixels() {
  e2e_screenshot "$E2E_TMP/shot.png"
  e2e_count "$E2E_TMP/shot.png" "$1" $((768 - 125)) 63 125 "$GREEN"
}

e2e_start_x
e2e_start_wm
e2e_start_game
e2e_wait_window
sleep 1
# The window fills the 1024x768 screen; the ship's left edge starts at the middle, x 512.
[ "$(ship_pixels 512)" -gt 200 ] || e2e_fail "the ship is not at the bottom middle at start"
xdotool windowactivate --sync "$E2E_WINDOW"
for step in 1 2 3 4 5; do
  e2e_keydown Left
  sleep 0.1
  e2e_keyup Left
  sleep 0.1
done
moved=$(ship_pixels 412)
[ "$moved" -gt 200 ] || e2e_fail "the ship did not move left by five steps ($moved pixels)"

xdotool mousemove --window "$E2E_WINDOW" 24 312 click 1  # "Minimize"
for tries in $(seq 60); do
  iconic && break
  sleep 0.05
done
iconic || e2e_fail "the window was not minimized: $(xprop -id "$E2E_WINDOW" WM_STATE _NET_WM_STATE)"
echo "minimized: $(xprop -id "$E2E_WINDOW" WM_STATE | tr -s ' \n' ' ')"

xdotool windowactivate --sync "$E2E_WINDOW" 2>/dev/null || xdotool windowmap --sync "$E2E_WINDOW"
sleep 0.5
iconic && e2e_fail "the window did not come back"
[ "$(ship_pixels 512)" -eq 0 ] || e2e_fail "the ship shows though the game is paused"

xdotool mousemove --window "$E2E_WINDOW" 36 136 click 1  # "Resume Game"
sleep 0.3
back=$(ship_pixels 512)
[ "$back" -gt 200 ] || e2e_fail "after the restore the ship is not at the bottom middle ($back)"
[ "$(ship_pixels 412)" -lt 20 ] || e2e_fail "the ship is still where it was moved to"
echo "ship back at the bottom middle ($back green pixels)"
echo "PASS"
