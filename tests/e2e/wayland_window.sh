#!/bin/bash
# On Wayland the game draws its window natively: under weston (nested in the test's own Xvfb,
# drawing with the CPU) with its panel at the top, the window is full screen over the panel,
# the first frame shows the ship on the screen's bottom edge, a Right arrow moves it one step,
# and Escape ends the game.
source "$(dirname "$0")/lib.sh"
export SDL_AUDIODRIVER=dummy

GREEN='g > 120 && g > r + 40 && g > b + 40 && r + b > 0'
WESTON_PID=""
SOCKET=starzap-e2e

stop_weston() {
  if [ -n "$WESTON_PID" ] && kill -0 "$WESTON_PID" 2>/dev/null; then
    kill "$WESTON_PID" 2>/dev/null
    wait "$WESTON_PID" 2>/dev/null
  fi
}
trap 'stop_weston; e2e_cleanup' EXIT

# Green ship pixels in the bottom 125 rows, 63 wide from x $2, of screenshot $1.
ship_pixels() { e2e_count "$1" "$2" $((768 - 125)) 63 125 "$GREEN"; }

# Screenshots until the ship stands at x $1 (10 s at most).
wait_ship_at() {
  local shot="$E2E_TMP/shot.png" deadline=$((SECONDS + 10))
  while [ "$SECONDS" -lt "$deadline" ]; do
    e2e_screenshot "$shot"
    [ "$(ship_pixels "$shot" "$1")" -gt 200 ] && return 0
    kill -0 "$E2E_GAME_PID" 2>/dev/null || e2e_fail "the game exited: $(e2e_game_stderr)"
    sleep 0.05
  done
  e2e_fail "no ship at x $1 ($(ship_pixels "$shot" "$1") green pixels): $(e2e_game_stderr)"
}

command -v weston >/dev/null || e2e_fail "weston is not installed (scripts/setup.sh)"
# Weston's 1024x768 window at the corner of a larger X screen, with room for the pointer
# outside it.
e2e_start_x 1100x800

# A private runtime folder holds weston's socket; its desktop shell draws its panel at the top,
# which the full-screen window covers.
export XDG_RUNTIME_DIR="$E2E_TMP/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
printf '[core]\nidle-time=0\n[shell]\npanel-position=top\n' >"$E2E_TMP/weston.ini"
weston --backend=x11-backend.so --use-pixman --width=1024 --height=768 --socket="$SOCKET" \
  --config="$E2E_TMP/weston.ini" >"$E2E_TMP/weston.log" 2>&1 &
WESTON_PID=$!
for tries in $(seq 200); do
  [ -S "$XDG_RUNTIME_DIR/$SOCKET" ] && xdotool search --class 'Weston Compositor' >/dev/null 2>&1 &&
    break
  kill -0 "$WESTON_PID" 2>/dev/null || e2e_fail "weston did not start: $(cat "$E2E_TMP/weston.log")"
  [ "$tries" -lt 200 ] || e2e_fail "weston did not come up: $(cat "$E2E_TMP/weston.log")"
  sleep 0.05
done
weston_window=$(xdotool search --class 'Weston Compositor' | head -n 1)

# The game sees only the compositor: no X display.
DISPLAY= SDL_VIDEODRIVER=wayland WAYLAND_DISPLAY="$SOCKET" STARZAP_FIRST_FRAME_STAMP=1 \
  e2e_start_game
e2e_wait_first_frame
# The window fills the output; the ship's left edge starts at the middle, x 512.
wait_ship_at 512
# Over the panel: its grey strip (32 rows, some 11000 greyish pixels right of its launcher)
# is gone under the black field, the score caption stands in the screen's top rows and the
# ship on the screen's bottom edge.
panel=$(e2e_count "$E2E_TMP/shot.png" 100 0 700 32 'r > 40 && g > 40 && b > 40')
[ "$panel" -lt 1000 ] || e2e_fail "the panel shows over the window ($panel greyish pixels)"
read -r _ score_top _ <<<"$(e2e_bbox "$E2E_TMP/shot.png" 0 0 100 60 'g > r + 100 && g > b + 100')"
[ "$score_top" != none ] && [ "$score_top" -le 3 ] || e2e_fail "the score caption at y $score_top"
# The ship's green begins 82 rows above its bottom edge, the screen's at 768.
read -r _ ship_top _ <<<"$(e2e_bbox "$E2E_TMP/shot.png" 500 600 90 168 "$GREEN")"
[ "$ship_top" != none ] && [ "$ship_top" -ge 682 ] && [ "$ship_top" -le 690 ] ||
  e2e_fail "the ship's green begins at y $ship_top, not 686: it does not stand on the bottom edge"
echo "ok: full screen over weston's panel"
# Yellow text, thin and anti-aliased: few of its pixels are pure yellow, some 900 yellowish.
menu=$(e2e_count "$E2E_TMP/shot.png" 0 128 90 213 'r > 150 && g > 150 && b < 100')
[ "$menu" -gt 300 ] || e2e_fail "no yellow menu at the left ($menu pixels)"
echo "ok: first frame on Wayland, ship at the bottom middle, menu at the left"

# Keys reach weston through its X window, and weston gives them to the focused game.
xdotool windowfocus --sync "$weston_window"
e2e_key Right
# One step: 300 twips, 20 pixels.
wait_ship_at 532
echo "ok: Right arrow moved the ship one step"

# See-through mode on, off and on again, at a player's pace: what Wayland cannot do is said
# once. Weston takes the pointer's place from X when it enters weston's window, so the pointer
# leaves it first (the X screen is larger than weston's output). The game takes its input in
# order, so by its exit on Escape all three clicks are done.
xdotool mousemove 1090 790 mousemove 40 240 click --repeat 3 --delay 400 1
e2e_key Escape
e2e_wait_exit 10
[ "$E2E_STATUS" = 0 ] || e2e_fail "exit status $E2E_STATUS after Escape: $(e2e_game_stderr)"
for note in 'the window stays opaque' 'the window keeps taking clicks'; do
  told=$(e2e_game_stderr | grep -c "see-through mode: $note")
  [ "$told" -eq 1 ] || e2e_fail "\"$note\" told $told times: $(e2e_game_stderr)"
done
echo "ok: see-through mode degrades and says so once; Escape ends the game"
