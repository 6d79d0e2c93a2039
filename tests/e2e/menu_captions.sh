#!/bin/bash
# Clicking a menu switch changes its caption on the screen, and a second click brings the
# very same picture back.
source "$(dirname "$0")/lib.sh"
export SDL_AUDIODRIVER=dummy

# A fingerprint of the yellow text in one label's area: x y w h in window pixels. Only the
# yellow counts, since stars and streaks fall through the menu column too.
area_print() {
  local shot="$E2E_TMP/shot.png"
  e2e_screenshot "$shot"
  convert "$shot" -crop "${3}x${4}+$(($1 + WX))+$(($2 + WY))" +repage \
    -fuzz 30% -fill black +opaque '#FFFF00' -depth 8 rgb:- | md5sum
}

# Waits up to three seconds for the label's area to show (same) or stop showing (other) the
# fingerprint given, then prints what it shows: a loaded machine may draw a little late.
await_print() {
  local mode=$1 ref=$2 now
  shift 2
  for _ in $(seq 20); do
    now=$(area_print "$@")
    if [ "$mode" = same ] && [ "$now" = "$ref" ]; then break; fi
    if [ "$mode" = other ] && [ "$now" != "$ref" ]; then break; fi
    sleep 0.15
  done
  echo "$now"
}

click_at() {
  xdotool mousemove --window "$E2E_WINDOW" "$1" "$2" click 1
  xdotool mousemove --window "$E2E_WINDOW" 600 400  # off the menu again
  sleep 0.3
}

e2e_start_x
e2e_start_game
e2e_wait_window
eval "$(xdotool getwindowgeometry --shell "$E2E_WINDOW" | grep -E '^(X|Y)=')"
WX=$X WY=$Y
sleep 0.5

# name, then the label's area: x y w h (its twips / 15, kept clear of the frame line at x 88).
# A first pair of clicks wipes the nebula under the label, as any caption change rightly does,
# so that the text's edges blend over black alike in every picture compared afterwards.
while read -r name x y w h; do
  click_at $((x + 20)) $((y + h / 2))
  click_at $((x + 20)) $((y + h / 2))
  before=$(area_print "$x" "$y" "$w" "$h")
  yellow=$(e2e_count "$E2E_TMP/shot.png" $((x + WX)) $((y + WY)) "$w" "$h" 'r > 200 && g > 200 && b < 80')
  [ "$yellow" -gt 20 ] || e2e_fail "$name: no yellow caption to be seen ($yellow pixels)"
  click_at $((x + 20)) $((y + h / 2))
  switched=$(await_print other "$before" "$x" "$y" "$w" "$h")
  [ "$switched" != "$before" ] || e2e_fail "$name: the caption did not change"
  click_at $((x + 20)) $((y + h / 2))
  back=$(await_print same "$before" "$x" "$y" "$w" "$h")
  [ "$back" = "$before" ] || e2e_fail "$name: the second click did not bring the caption back"
  echo "$name: changed and came back ($yellow yellow pixels at start)"
done <<'LABELS'
pause 0 128 73 17
music 0 152 73 17
effects 0 176 81 17
planets 0 200 81 17
mouse-mode 0 264 80 25
see-through 0 224 80 33
LABELS

kill -0 "$E2E_GAME_PID" || e2e_fail "the game ended"
echo "PASS"
