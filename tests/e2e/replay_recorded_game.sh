#!/usr/bin/env bash
# A real game recorded under Xvfb on a desktop scaled to 120 dpi (12 twips a pixel, where a
# journal that kept its size at 15 once replayed as another game): steered, shot at, mouse mode
# on and off, played until the game-over box is closed. The journal replayed headless, and
# again in the window, ends with the same captions and the same box as the live game reported.
set -u
source "$(dirname "$0")/lib.sh"

JOURNAL="$E2E_TMP/game.journal"
BOX_REGION="312 284 400 200"

tap() {
  e2e_keydown "$1"
  sleep 0.05
  e2e_keyup "$1"
  sleep 0.03
}

e2e_start_x
e2e_set_dpi 120
mkdir -p "$E2E_TMP/work"
(cd "$E2E_TMP/work" && exec "$STARZAP_BIN" --record "$JOURNAL") \
  >"$E2E_TMP/live.out" 2>"$E2E_TMP/game.err" &
E2E_GAME_PID=$!
e2e_wait_window
xdotool windowfocus "$E2E_WINDOW" 2>/dev/null
sleep 1

# The window is 1024 x 12 = 12288 twips wide and the ship stands at its middle: two steps right
# put its shot column under the enemy's start place, a hit; four steps left, a miss.
tap Right
tap Right
tap space
for i in 1 2 3 4; do tap Left; done
tap space
# Mouse mode on, the pointer swept across, mouse mode off (the menu's captions at the left, a
# quarter larger than at 96 dpi).
e2e_click 25 337
for x in 200 400 600 800; do xdotool mousemove "$x" 600; sleep 0.1; done
e2e_click 25 337
# Park at the left edge and miss until the score falls below -25 (or the enemy gets through).
for i in $(seq 30); do tap Left; done
presses=0
# Space closes the box on its release, so a volley may close it too: either way the game ends
# by its box, which the live report says.
while kill -0 "$E2E_GAME_PID" 2>/dev/null; do
  if e2e_box_showing $BOX_REGION; then
    e2e_key Return
    break
  fi
  [ "$presses" -lt 200 ] || e2e_fail "no game-over box after $presses more shots"
  for i in 1 2 3 4 5 6 7 8 9 10; do tap space; done
  presses=$((presses + 10))
done
e2e_wait_exit 10
[ "$E2E_STATUS" -eq 0 ] || e2e_fail "the recording game's exit status was $E2E_STATUS"

live=$(cat "$E2E_TMP/live.out")
echo "$live" | grep -q '^ended: unloaded after the box "Game Ovar!": Game Over! Your Score is ' ||
  e2e_fail "the live game did not end in its box: $live"
echo "$live" | grep -q '^hits [1-9]' || e2e_fail "the aimed shot did not hit: $live"
grep -q ' answer$' "$JOURNAL" || e2e_fail "the box's answer is not in the journal"
grep -q '^0 dpi 120000$' "$JOURNAL" || e2e_fail "the journal does not keep the desktop's scale"
grep -q ' move 0 0 ' "$JOURNAL" || e2e_fail "mouse mode was not switched on: no pointer moves"

headless=$("$STARZAP_BIN" --replay "$JOURNAL" --headless 2>"$E2E_TMP/headless.err") ||
  e2e_fail "the headless replay failed: $(cat "$E2E_TMP/headless.err")"
[ "$headless" = "$live" ] ||
  e2e_fail "the headless replay ended otherwise: live [$live] replay [$headless]"

(cd "$E2E_TMP/work" && exec "$STARZAP_BIN" --replay "$JOURNAL") \
  >"$E2E_TMP/window.out" 2>"$E2E_TMP/window.err" &
E2E_GAME_PID=$!
e2e_wait_exit 60
[ "$E2E_STATUS" -eq 0 ] || e2e_fail "the replay in the window: status $E2E_STATUS"
[ "$(cat "$E2E_TMP/window.out")" = "$live" ] ||
  e2e_fail "the replay in the window ended otherwise: $(cat "$E2E_TMP/window.out")"
echo "PASS: $(wc -l <"$JOURNAL") journal lines replay to: $(echo "$live" | tr '\n' ';')"
