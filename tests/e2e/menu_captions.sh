#!/bin/bash
# Clicking a menu switch changes its caption on the screen, and a second click brings the
# very same caption back.
source "$(dirname "$0")/lib.sh"
export SDL_AUDIODRIVER=dummy

e2e_start_x
STARZAP_FIRST_FRAME_STAMP=1 e2e_start_game
e2e_wait_window
e2e_wait_first_frame

# The label areas (x y w h, window pixels), kept clear of the frame line at x 88.
declare -A AREA=(
  [pause]="0 128 73 17" [music]="0 152 73 17" [effects]="0 176 81 17"
  [planets]="0 200 81 17" [see-through]="0 224 80 33" [mouse-mode]="0 264 80 25"
)

# Paused, the enemy never gets through, so no game-over box takes the clicks; with the
# planets off, nothing big passes behind the captions.
e2e_switch pause ${AREA[pause]}
e2e_switch planets ${AREA[planets]}

for name in pause music effects planets mouse-mode see-through; do
  read -r x y w h <<<"${AREA[$name]}"
  before=$(e2e_caption_mask "$x" "$y" "$w" "$h")
  yellow=$(tr -cd 1 <<<"$before" | wc -c)
  [ "$yellow" -gt 100 ] || e2e_fail "$name: no yellow caption to be seen ($yellow pixels)"
  e2e_click_menu "$name"
  e2e_await_caption other "$before" "$name: the caption did not change" "$x" "$y" "$w" "$h"
  e2e_click_menu "$name"
  e2e_await_caption same "$before" "$name: the second click did not bring the caption back" \
    "$x" "$y" "$w" "$h"
  echo "$name: changed and came back ($yellow yellow pixels at start)"
done

kill -0 "$E2E_GAME_PID" || e2e_fail "the game ended"
echo "PASS"
