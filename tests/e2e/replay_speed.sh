#!/bin/bash
# A kept game replayed in the window: at 4x it ends with the same report as at 1x, sooner, the
# player's keys never reaching it and F11 framing the window; the
# title and a caption over the field say it is a replay, P holds it still and resumes it, and
# with no game kept the desktop entry's action says so in a box.
source "$(dirname "$0")/lib.sh"

export STARZAP_FIRST_FRAME_STAMP=1
# Either side of the enemy's start place, where the caption's text stands at the top centre of
# the 1024-wide field.
CAPTION_LEFT="340 8 120 24"
CAPTION_RIGHT="500 8 180 24"

tap() {
  e2e_keydown "$1"
  sleep 0.05
  e2e_keyup "$1"
  sleep 0.03
}

# Starts --replay-last in the window and waits for its first frame.
start_replay() {
  e2e_start_game "$E2E_TMP/work" --replay-last
  e2e_wait_window
  e2e_wait_first_frame
  xdotool windowfocus --sync "$E2E_WINDOW" 2>/dev/null || true
}

# Waits for the replay's end; sets REPORT to its report.
await_report() {
  e2e_wait_exit 60
  [ "$E2E_STATUS" = 0 ] || e2e_fail "$1: status $E2E_STATUS: $(e2e_game_stderr)"
  REPORT=$(cat "$E2E_TMP/game.out")
}

is_framed() {
  read -r w h _ <<<"$(e2e_window_geometry)"
  [ "$w" = 800 ] && [ "$h" = 600 ]
}

e2e_start_x

# A short live game, kept for the player: steered, shot at, then left with Escape.
e2e_start_game "$E2E_TMP/work"
e2e_wait_window
e2e_wait_first_frame
xdotool windowfocus --sync "$E2E_WINDOW" 2>/dev/null || true
tap Right
tap Right
tap space
for i in 1 2 3 4; do tap Left; done
tap space
sleep 5
tap space
e2e_key Escape
e2e_wait_exit 10
[ "$E2E_STATUS" = 0 ] || e2e_fail "the live game: status $E2E_STATUS: $(e2e_game_stderr)"

# The window's own F11 is answered as in a game, and the player's keys and clicks are not the
# replayed game's: it still ends as the headless replay does.
before=$(e2e_now_ms)
start_replay
e2e_key F11
e2e_wait_for 10 "F11 to give an 800x600 window ($(e2e_window_geometry))" is_framed
for _ in 1 2 3; do
  tap Right
  tap space
done
xdotool mousemove --window "$E2E_WINDOW" 300 300 click 1
await_report "at 1x"
one=$REPORT
one_ms=$(($(e2e_now_ms) - before))

before=$(e2e_now_ms)
start_replay
e2e_key 4
await_report "at 4x"
four=$REPORT
four_ms=$(($(e2e_now_ms) - before))

echo "$one" | grep -q '^ended: unloaded' || e2e_fail "the 1x replay did not reach the game's end: $one"
[ "$four" = "$one" ] || e2e_fail "at 4x the replay ended otherwise: 1x [$one] 4x [$four]"
headless=$("$STARZAP_BIN" --replay-last --headless 2>"$E2E_TMP/headless.err") ||
  e2e_fail "the headless replay failed: $(cat "$E2E_TMP/headless.err")"
[ "$headless" = "$one" ] || e2e_fail "headless the replay ended otherwise: [$headless]"
[ $((four_ms + 2500)) -lt "$one_ms" ] || e2e_fail "4x took $four_ms ms, 1x $one_ms ms"
echo "same report at 1x ($one_ms ms) and 4x ($four_ms ms): $(echo "$one" | tr '\n' ';')"

# Paused, nothing moves for a second and the caption stands over the field; resumed, the
# replay ends as before.
start_replay
title=$(xdotool getwindowname "$E2E_WINDOW")
[ "$title" = "Starzap - Replay" ] || e2e_fail "the replay's title is [$title]"
e2e_key p
sleep 0.5
e2e_screenshot "$E2E_TMP/paused.png"
sleep 1
e2e_screenshot "$E2E_TMP/still.png"
compare -metric AE "$E2E_TMP/paused.png" "$E2E_TMP/still.png" null: 2>"$E2E_TMP/moved" ||
  e2e_fail "$(cat "$E2E_TMP/moved") pixels changed while the replay was paused"
# The caption's light text, where the field has no more than a star or two.
for region in "$CAPTION_LEFT" "$CAPTION_RIGHT"; do
  text=$(e2e_count "$E2E_TMP/paused.png" $region 'r > 120 && g > 120 && b > 120')
  [ "$text" -gt 80 ] || e2e_fail "no caption over the field at $region ($text light pixels)"
done
e2e_key p
e2e_key 8
await_report "paused and resumed"
[ "$REPORT" = "$one" ] || e2e_fail "paused, the replay ended otherwise: $REPORT"
echo "paused still, caption shown ($text light pixels right of the enemy), title [$title]"

# No game kept: the desktop entry's action has no terminal, so a box says so.
export HOME="$E2E_TMP/new-home"
mkdir -p "$HOME"
e2e_start_game "$E2E_TMP/work" --replay-last
box_shown() { xwininfo -root -tree | grep -q '"Starzap": ()'; }
e2e_wait_for 15 "the box saying no game is kept" box_shown
e2e_screenshot "$E2E_TMP/no-game.png"
# Its OK button, at the middle of its foot.
eval "$(xwininfo -root -tree | sed -nE 's/.*"Starzap": \(\) +([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+).*/W=\1 H=\2 X=\3 Y=\4/p')"
e2e_click $((X + W / 2)) $((Y + H - 37))
e2e_wait_exit 10
[ "$E2E_STATUS" = 2 ] || e2e_fail "no kept game: status $E2E_STATUS"
grep -q 'no kept game to replay' "$E2E_TMP/game.err" || e2e_fail "no kept game: $(e2e_game_stderr)"
echo "PASS"
