#!/usr/bin/env bash
# The nebula painted at every resize stays on the window: in a replay shown in the window (with
# no window manager, whose first exposure of the window once wiped it), and in the live game
# after F11 to the titled window and F11 back to full screen, twice (under openbox), and in the
# replay after F11 and back, where the replayed game gets no resize to paint it again.
set -u
source "$(dirname "$0")/lib.sh"

NEBULA='b > 50 && b > g + 20'
JOURNAL="$E2E_TMP/game.journal"

# Bluish pixels of the picture's place in the window (from 67, 67, at most 800 x 600), read
# from the screen at the window's client corner.
nebula_count() {
  local X Y WIDTH HEIGHT
  read -r X Y WIDTH HEIGHT <<<"$(xwininfo -id "$E2E_WINDOW" | awk '/Absolute upper-left X/ { x = $NF }
    /Absolute upper-left Y/ { y = $NF } /^ +Width/ { w = $NF } /^ +Height/ { h = $NF }
    END { print x, y, w, h }')"
  e2e_screenshot "$E2E_TMP/shot.png"
  local w=$((WIDTH - 67)) h=$((HEIGHT - 67))
  [ "$w" -gt 800 ] && w=800
  [ "$h" -gt 600 ] && h=600
  e2e_count "$E2E_TMP/shot.png" $((X + 67)) $((Y + 67)) "$w" "$h" "$NEBULA"
}
# Whether most of the picture's visible place shows it (stars and planets black out a little).
nebula_shows() {  # least pixels
  local n
  n=$(nebula_count)
  echo "$n" >"$E2E_TMP/nebula.count"
  [ "$n" -gt "$1" ]
}
window_size() {
  read -r w h top <<<"$(e2e_window_geometry)"
  [ "$w" = "$1" ] && [ "$h" = "$2" ]
}

e2e_start_x
# A few seconds of play recorded; the journal's one resize is the one at start, so the nebula
# of its replay can only be the one painted then.
STARZAP_FIRST_FRAME_STAMP=1 e2e_start_game "$E2E_TMP/work" --record "$JOURNAL"
e2e_wait_window
e2e_wait_first_frame
sleep 3
kill "$E2E_GAME_PID"
e2e_wait_exit 10
e2e_start_game "$E2E_TMP/work" --replay "$JOURNAL"
e2e_wait_window
e2e_wait_for 10 "the nebula in the replay ($(cat "$E2E_TMP/nebula.count" 2>/dev/null))" nebula_shows 25000
sleep 1
nebula_shows 25000 || e2e_fail "the nebula went during the replay: $(cat "$E2E_TMP/nebula.count")"
e2e_wait_exit 20
[ "$E2E_STATUS" -eq 0 ] || e2e_fail "the replay's exit status was $E2E_STATUS"

e2e_start_wm
STARZAP_FIRST_FRAME_STAMP=1 e2e_start_game
e2e_wait_window
e2e_wait_first_frame
e2e_wait_for 10 "the nebula at start ($(cat "$E2E_TMP/nebula.count" 2>/dev/null))" nebula_shows 25000
for round in 1 2; do
  xdotool windowfocus --sync "$E2E_WINDOW" 2>/dev/null
  e2e_key F11
  e2e_wait_for 10 "F11 ($round) to give the 800x600 window" window_size 800 600
  # Well after the window manager's exposures.
  sleep 1.5
  nebula_shows 18000 ||
    e2e_fail "no nebula in the titled window after F11 ($round): $(cat "$E2E_TMP/nebula.count")"
  xdotool windowfocus --sync "$E2E_WINDOW" 2>/dev/null
  e2e_key F11
  e2e_wait_for 10 "F11 ($round) to give full screen again" window_size 1024 768
  sleep 1.5
  nebula_shows 25000 ||
    e2e_fail "no nebula after F11 back to full screen ($round): $(cat "$E2E_TMP/nebula.count")"
done
e2e_key Escape
e2e_wait_exit 10

# Paused, so that the replay outlasts the switches.
e2e_start_game "$E2E_TMP/work" --replay "$JOURNAL"
e2e_wait_window
e2e_wait_for 10 "the nebula in the replay under openbox ($(cat "$E2E_TMP/nebula.count" 2>/dev/null))" \
  nebula_shows 25000
xdotool windowfocus --sync "$E2E_WINDOW" 2>/dev/null
e2e_key p
for size in "800 600" "1024 768"; do
  xdotool windowfocus --sync "$E2E_WINDOW" 2>/dev/null
  e2e_key F11
  e2e_wait_for 10 "F11 in the replay to give $size" window_size $size
  sleep 1.5
  nebula_shows 18000 ||
    e2e_fail "no nebula in the replay after F11 to $size: $(cat "$E2E_TMP/nebula.count")"
done
e2e_key Escape
e2e_wait_exit 10
echo "PASS: the nebula in the replay in the window, after F11 and back in the game twice and in a replay"
