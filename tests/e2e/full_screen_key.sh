#!/usr/bin/env bash
# F11 and Alt+Enter switch between the borderless full-screen window and a window with a
# title bar (800x600 when no size was asked for), and back; each switch stands the ship on the
# new bottom edge, as a resize does; see-through mode switched on and off keeps full screen. A
# game started in a --window goes back to that size.
# Under openbox, which draws the title bar.
set -u
source "$(dirname "$0")/lib.sh"

# The top row of the ship's green pixels (its nose) in the window, or "none". xwininfo gives
# the client area's own corner, inside any frame.
ship_top() {
  local X Y WIDTH HEIGHT
  read -r X Y WIDTH HEIGHT <<<"$(xwininfo -id "$E2E_WINDOW" | awk '/Absolute upper-left X/ { x = $NF }
    /Absolute upper-left Y/ { y = $NF } /^ +Width/ { w = $NF } /^ +Height/ { h = $NF }
    END { print x, y, w, h }')"
  e2e_screenshot "$E2E_TMP/shot.png"
  local box
  box=$(e2e_bbox "$E2E_TMP/shot.png" "$X" "$((Y + HEIGHT - 120))" "$WIDTH" 120 \
    'g > 90 && g > r + 40 && g > b + 30')
  [ "$box" = none ] && { echo none; return; }
  echo $(($(echo "$box" | cut -d' ' -f2) - Y))
}
is_framed() {  # [width height]
  read -r w h top <<<"$(e2e_window_geometry)"
  [ "$w" = "${1:-800}" ] && [ "$h" = "${2:-600}" ] && [ "$top" -gt 0 ]
}
is_full() {
  read -r w h top <<<"$(e2e_window_geometry)"
  [ "$w" = 1024 ] && [ "$h" = 768 ] && [ "$top" = 0 ]
}
# Whether the ship stands as far above the bottom edge of a window of this height as it did
# at start in the full-screen window, give or take a pixel blended with a star.
ship_on_bottom() {  # window height
  local top
  top=$(ship_top)
  [ "$top" != none ] && [ $((top - (start_top - 768 + $1))) -le 2 ] &&
    [ $(((start_top - 768 + $1) - top)) -le 2 ]
}

e2e_start_x
e2e_start_wm
STARZAP_FIRST_FRAME_STAMP=1 e2e_start_game
e2e_wait_window
e2e_wait_first_frame
xdotool windowfocus "$E2E_WINDOW" 2>/dev/null
e2e_wait_for 10 "the full-screen window at start ($(e2e_window_geometry))" is_full
start_top=$(ship_top)
[ "$start_top" != none ] && [ "$start_top" -gt 600 ] || e2e_fail "no ship at the bottom at start"

e2e_key F11
e2e_wait_for 10 "F11 to give an 800x600 window with a title bar ($(e2e_window_geometry))" is_framed
e2e_wait_for 10 "the ship on the 600-pixel window's bottom edge" ship_on_bottom 600

xdotool windowfocus "$E2E_WINDOW" 2>/dev/null
e2e_key alt+Return
e2e_wait_for 10 "Alt+Enter to give the full-screen window again ($(e2e_window_geometry))" is_full
e2e_wait_for 10 "the ship on the 768-pixel window's bottom edge" ship_on_bottom 768
# See-through mode switched on and off hides the window and shows it again: the window manager
# lets go of it and takes it again, full screen as it was.
e2e_click_menu see-through
sleep 0.5
e2e_click_menu see-through
sleep 0.5
full_state() { xprop -id "$E2E_WINDOW" _NET_WM_STATE | grep -q _NET_WM_STATE_FULLSCREEN && is_full; }
e2e_wait_for 10 "full screen after see-through on and off ($(e2e_window_geometry))" full_state
kill -0 "$E2E_GAME_PID" 2>/dev/null || e2e_fail "the game ended: $(e2e_game_stderr)"
kill "$E2E_GAME_PID"
wait "$E2E_GAME_PID" 2>/dev/null

e2e_start_game "$E2E_TMP/work" --window 640x480
e2e_wait_window
e2e_wait_for 10 "the 640x480 window at start ($(e2e_window_geometry))" is_framed 640 480
xdotool windowfocus --sync "$E2E_WINDOW" 2>/dev/null
e2e_key F11
e2e_wait_for 10 "F11 to give full screen from --window ($(e2e_window_geometry))" is_full
xdotool windowfocus --sync "$E2E_WINDOW" 2>/dev/null
e2e_key F11
e2e_wait_for 10 "F11 to give the 640x480 window back ($(e2e_window_geometry))" is_framed 640 480
echo "PASS: F11 gives a titled 800x600 window, Alt+Enter full screen again; the ship follows; --window's size comes back"
