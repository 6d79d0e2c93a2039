#!/bin/bash
# Mouse mode at --scale 2 on 1024x768: a screen pixel holds 7.5 twips, and the ship's left
# edge trails the pointer by the same share as at the standard scale (14.3 / 15 of its x), not
# twice as far ahead of it.
source "$(dirname "$0")/lib.sh"
export SDL_AUDIODRIVER=dummy

GREEN='g > 120 && g > r + 40 && g > b + 40 && r + b > 0'
SHOT="$E2E_TMP/shot.png"

# The ship at twice its size is 126 x 250 pixels, its wing tips grey: its green begins 11
# pixels right of its left edge. Whether the left edge is at x $1, give or take 3 pixels, in a
# new screenshot's bottom 250 rows.
ship_left_at() {
  local green_left rest
  e2e_screenshot "$SHOT"
  read -r green_left rest <<<"$(e2e_bbox "$SHOT" 0 518 1024 250 "$GREEN")"
  [ "$green_left" != none ] && [ $((green_left - 11 - $1)) -ge -3 ] &&
    [ $((green_left - 11 - $1)) -le 3 ]
}

e2e_start_x
STARZAP_FIRST_FRAME_STAMP=1 e2e_start_game "$E2E_TMP/work" --scale 2
e2e_wait_window
e2e_wait_first_frame

# "Enable Mouse Mode", at twice its standard place and size.
caption=$(e2e_caption_mask 0 528 178 50)
e2e_click 60 550
e2e_await_caption other "$caption" "mouse mode: the caption did not change" 0 528 178 50
# x * 14.3 / 15: 400 gives 381, 530 gives 505 (the ship still whole on the screen).
for place in "400 381" "530 505" "100 95"; do
  read -r x left <<<"$place"
  xdotool mousemove "$x" 300
  e2e_wait_for 10 "the ship's left edge at $left for the pointer at x $x" ship_left_at "$left"
done
echo "ok: at scale 2 the ship's left edge trails the pointer by 0.7 of 15 per pixel"
