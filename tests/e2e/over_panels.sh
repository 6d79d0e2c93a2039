#!/bin/bash
# Under openbox with a 40-px panel at the top and one at the bottom, as desktops have them, the
# window is full screen over both: it covers the whole screen and the ship stands on the
# screen's bottom edge, not under the bottom panel.
source "$(dirname "$0")/lib.sh"
export SDL_AUDIODRIVER=dummy

GREEN='g > 120 && g > r + 40 && g > b + 40 && r + b > 0'
PANEL_GREY='r == 128 && g == 128 && b == 128'
DOCK="$(dirname "$0")/dock.py"
DOCK_PIDS=()

stop_docks() {
  local pid
  for pid in "${DOCK_PIDS[@]}"; do kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null; done
}
trap 'stop_docks; e2e_cleanup' EXIT

start_dock() {
  rm -f "$E2E_TMP/dock-$1"
  "$E2E_PYTHON" "$DOCK" "$1" 40 "$E2E_TMP/dock-$1" >"$E2E_TMP/dock-$1.log" 2>&1 &
  DOCK_PIDS+=($!)
  e2e_wait_for 10 "the $1 panel" test -e "$E2E_TMP/dock-$1"
}

# The screen's 40-px strips at the top and bottom, where the panels are, show no panel grey.
panels_covered() {
  e2e_screenshot "$E2E_TMP/shot.png"
  [ "$(e2e_count "$E2E_TMP/shot.png" 200 0 824 40 "$PANEL_GREY")" -eq 0 ] &&
    [ "$(e2e_count "$E2E_TMP/shot.png" 200 728 824 40 "$PANEL_GREY")" -eq 0 ]
}

# The ship at the middle, on the screen's bottom edge: its green begins 82 rows above it.
ship_on_bottom_edge() {
  local top
  [ "$(e2e_count "$E2E_TMP/shot.png" 512 643 63 125 "$GREEN")" -gt 200 ] || return 1
  read -r _ top _ <<<"$(e2e_bbox "$E2E_TMP/shot.png" 500 600 90 168 "$GREEN")"
  [ "$top" -ge 682 ] && [ "$top" -le 690 ]
}

fullscreen() { xprop -id "$E2E_WINDOW" _NET_WM_STATE | grep -q _NET_WM_STATE_FULLSCREEN; }

e2e_start_x
e2e_start_wm
start_dock top
start_dock bottom
# Panels as a desktop sees them: the work area openbox leaves is the screen less both strips.
e2e_wait_for 10 "openbox to reserve the panels" sh -c \
  'xprop -root _NET_WORKAREA | grep -q "= 0, 40, 1024, 688"'

STARZAP_FIRST_FRAME_STAMP=1 e2e_start_game
e2e_wait_window
e2e_wait_first_frame
e2e_wait_for 10 "the window to be full screen" fullscreen
geometry=$(xwininfo -id "$E2E_WINDOW" | awk '/Absolute upper-left|Width:|Height:/ { print $NF }' |
  tr '\n' ' ')
[ "$geometry" = "0 0 1024 768 " ] || e2e_fail "window at x y w h: $geometry"
e2e_wait_for 10 "the window over both panels" panels_covered
ship_on_bottom_edge || e2e_fail "no ship on the screen's bottom edge"
echo "ok: full screen over a top and a bottom panel, ship on the bottom edge"

# Minimized and restored, it comes back over the panels with the ship on the bottom edge.
iconic() { xprop -id "$E2E_WINDOW" WM_STATE 2>/dev/null | grep -q Iconic; }
not_iconic() { ! iconic; }
e2e_click_menu minimize
e2e_wait_for 10 "the window to be minimized" iconic
xdotool windowactivate --sync "$E2E_WINDOW" 2>/dev/null || xdotool windowmap --sync "$E2E_WINDOW"
e2e_wait_for 10 "the window to come back" not_iconic
e2e_wait_for 10 "the window to be full screen again" fullscreen
e2e_wait_for 10 "the window over both panels after the restore" panels_covered
e2e_switch pause 0 128 73 17 # Minimize paused the game: the ship shows again once it runs
ship_shows() {
  e2e_screenshot "$E2E_TMP/shot.png"
  ship_on_bottom_edge
}
e2e_wait_for 10 "the ship on the bottom edge after the restore" ship_shows
echo "ok: minimized and restored, full screen again with the ship on the bottom edge"
