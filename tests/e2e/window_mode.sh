#!/bin/bash
# --display 1 with one display stops with a message. --window 800x600 under a window manager: a normal window of that size with a title bar,
# "Starzap", the ship at its bottom middle; resized by the desktop, the ship follows to the new
# bottom middle (Form_Resize). Drawn at 1.5 times the standard size (--scale 1.5), which moves
# nothing in pixels.
source "$(dirname "$0")/lib.sh"
export SDL_AUDIODRIVER=dummy

GREEN='g > 120 && g > r + 40 && g > b + 40 && r + b > 0'

# The window's drawing area on the screen: "x y w h".
client_area() {
  xwininfo -id "$E2E_WINDOW" | awk '
    /Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
    /Width:/ { w = $NF } /Height:/ { h = $NF } END { print x, y, w, h }'
}

# Waits (5 s at most) until the ship's green hull stands just right of the middle of the
# drawing area and on its bottom edge, as at 1.5 times the standard size (the hull lies 9 and
# 13 pixels inside the picture's left and bottom edges); fails saying where it is.
expect_ship_at_bottom_middle() {
  local x y w h box tries
  for tries in $(seq 25); do
    read -r x y w h < <(client_area)
    e2e_screenshot "$E2E_TMP/shot.png"
    box=$(e2e_bbox "$E2E_TMP/shot.png" $((x + w / 2 - 100)) $((y + h - 200)) 250 200 "$GREEN")
    if [ "$box" != none ]; then
      read -r x0 y0 x1 y1 <<<"$box"
      [ $((x0 - x - w / 2)) -ge 5 ] && [ $((x0 - x - w / 2)) -le 13 ] &&
        [ $((y + h - 1 - y1)) -ge 9 ] && [ $((y + h - 1 - y1)) -le 17 ] && return 0
    fi
    sleep 0.2
  done
  cp "$E2E_TMP/shot.png" "${E2E_KEEP_SHOTS:-/dev/null}/window-failed.png" 2>/dev/null
  e2e_fail "ship at ($box), not at the bottom middle of the ${w}x$h window at ($x, $y)"
}

e2e_start_x 1280x1024
e2e_start_wm
# A display that is not there is named, and nothing opens.
e2e_start_game "" --display 1
e2e_wait_exit 10
[ "$E2E_STATUS" = 1 ] || e2e_fail "--display 1 of one display: exit status $E2E_STATUS"
grep -q 'there is no display 1' "$E2E_TMP/game.err" || e2e_fail "no word of the missing display"

STARZAP_FIRST_FRAME_STAMP=1 e2e_start_game "" --window 800x600 --scale 1.5
e2e_wait_window
e2e_wait_first_frame

read -r x y w h < <(client_area)
[ "$w x $h" = "800 x 600" ] || e2e_fail "window of ${w}x$h, not 800x600"
title_bar=$(xprop -id "$E2E_WINDOW" _NET_FRAME_EXTENTS | awk -F', ' '{ print $3 }')
[ "${title_bar:-0}" -gt 10 ] || e2e_fail "no title bar: frame extents $(xprop -id "$E2E_WINDOW" _NET_FRAME_EXTENTS)"
xprop -id "$E2E_WINDOW" WM_NAME | grep -q '"Starzap"' || e2e_fail "title is not Starzap"
expect_ship_at_bottom_middle
cp "$E2E_TMP/shot.png" "${E2E_KEEP_SHOTS:-/dev/null}/window-800x600.png" 2>/dev/null

xdotool windowsize "$E2E_WINDOW" 1000 700
for tries in $(seq 25); do
  read -r x y w h < <(client_area)
  [ "$w x $h" = "1000 x 700" ] && break
  sleep 0.2
done
[ "$w x $h" = "1000 x 700" ] || e2e_fail "resized to ${w}x$h, not 1000x700"
expect_ship_at_bottom_middle
cp "$E2E_TMP/shot.png" "${E2E_KEEP_SHOTS:-/dev/null}/window-1000x700.png" 2>/dev/null
echo "ok: a normal 800x600 window, resized to 1000x700, the ship following"
