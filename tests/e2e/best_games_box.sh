#!/bin/bash
# The game-over box lists the best games on the game's field. Three games lost by misses, in a
# zone two hours ahead of UTC: the first ever (its one line, marked); one below the five best
# of a full screen of 1024x768 (five lines and its place under them); one second of three in an
# 800x600 window (its line marked, the box inside the window). The table notes each field, and
# --scores shows it with a header line and local times.
source "$(dirname "$0")/lib.sh"

export TZ=XYZ-2 SDL_AUDIODRIVER=dummy
SCORES="$HOME/.local/share/starzap/scores"

press_space() {
  e2e_keydown space
  sleep 0.05
  e2e_keyup space
  sleep 0.03
}

box_up() {
  kill -0 "$E2E_GAME_PID" 2>/dev/null || e2e_fail "the game ended without its box"
  e2e_screenshot "$1"
  [ -n "$(e2e_box_rows "$1")" ]
}

# Plays a game lost by 26 misses (the enemy does not start above the ship), with the options
# given; leaves the box's frame and rows in $E2E_TMP/NAME.rows and its screenshot NAME.png.
lose_game() {
  local name=$1 shot="$E2E_TMP/$1.png"
  shift
  STARZAP_FIRST_FRAME_STAMP=1 e2e_start_game "$E2E_TMP/work" "$@"
  e2e_wait_window
  e2e_wait_first_frame
  e2e_no_autorepeat
  xdotool windowfocus "$E2E_WINDOW" 2>/dev/null
  for i in $(seq 26); do press_space; done
  local extra=0
  until box_up "$shot"; do
    [ "$extra" -lt 10 ] || e2e_fail "no game-over box in $name after $((26 + extra)) shots"
    press_space
    extra=$((extra + 1))
  done
  # The box is drawn whole before it shows; one more look once it is surely still.
  sleep 0.3
  e2e_screenshot "$shot"
  e2e_box_rows "$shot" >"$E2E_TMP/$name.rows"
  echo "$name:"
  cat "$E2E_TMP/$name.rows"
  e2e_key Return
  e2e_wait_exit 10
  [ "$E2E_STATUS" -eq 0 ] || e2e_fail "$name's exit status was $E2E_STATUS"
}

rows() { tail -n +2 "$E2E_TMP/$1.rows"; }
# Where a row of text ends: every row starts at one margin, a digit's ink a pixel either way.
row_end() { rows "$1" | sed -n "$2p" | awk '{ print $4 }'; }

e2e_start_x

# The first game ever: the message, the line that says so, the game's own and, with play_again
# off, how to turn it on.
lose_game first
[ "$(rows first | wc -l)" -eq 4 ] || e2e_fail "the first box has not four lines of text"
grep -q '^-26 0 26 26 [0-9TZ:-]* [0-9]* 1024x768 ' "$SCORES" ||
  e2e_fail "the first game is not noted on a field of 1024x768: $(cat "$SCORES")"

# Five games of 500 on this field, and better games on others that it is not compared with.
cat >"$SCORES" <<'TABLE'
starzap-scores 2
900 90 0 90 2026-12-13T21:40:05Z 61300 - - Sub Pro
800 80 0 80 2026-12-13T21:40:05Z 61300 800x600 - Sub Pro
500 50 0 50 2026-12-13T21:40:05Z 61300 1024x768 - Sub Pro
500 50 0 50 2026-12-13T21:40:05Z 61300 1024x768 - Sub Pro
500 50 0 50 2026-12-13T21:40:05Z 61300 1024x768 - Sub Pro
500 50 0 50 2026-12-13T21:40:05Z 61300 1024x768 - Sub Pro
500 50 0 50 2026-12-13T21:40:05Z 61300 1024x768 - Sub Pro
-30 0 30 30 2026-12-13T21:40:05Z 61300 800x600 - pff, get lost n00b...
TABLE

# Sixth of six: the message, the field's line, five games alike and the place under them.
lose_game sixth
[ "$(rows sixth | wc -l)" -eq 8 ] || e2e_fail "the sixth game's box has not eight lines of text"
for n in 4 5 6 7; do
  step=$(($(row_end sixth $n) - $(row_end sixth 3)))
  [ "${step#-}" -le 1 ] ||
    e2e_fail "the five best are not alike (line $n): one is marked, or one is missing"
done

# Second of three in an 800x600 window: the marked line is longer than the third by the mark
# alone (the digits are all of one width).
lose_game window --window 800x600
[ "$(rows window | wc -l)" -eq 5 ] || e2e_fail "the window's box has not five lines of text"
mark=$(($(row_end window 4) - $(row_end window 5)))
[ "$mark" -ge 40 ] || e2e_fail "the game's line is not marked (only $mark pixels longer)"
read -r bx0 by0 bx1 by1 < <(head -1 "$E2E_TMP/window.rows")
[ "$bx0" -ge "$E2E_WX" ] && [ "$bx1" -lt $((E2E_WX + 800)) ] && [ "$by0" -ge "$E2E_WY" ] &&
  [ "$by1" -lt $((E2E_WY + 600)) ] || e2e_fail "the box leaves the 800x600 window"

scores=$("$STARZAP_BIN" --scores) || e2e_fail "--scores failed"
echo "$scores"
echo "$scores" | head -1 | grep -q '^  #   score  field .* ended .* rank$' ||
  e2e_fail "--scores has no header line"
echo "$scores" | grep -q '^ 1\.     900  unknown      2026-12-13 23:40 XYZ ' ||
  e2e_fail "--scores shows no game of unknown size in local time"
[ "$(echo "$scores" | grep -c '  1024x768  ')" -eq 6 ] ||
  e2e_fail "--scores does not show six games on 1024x768"
[ "$(echo "$scores" | grep -c '  800x600  ')" -eq 3 ] ||
  e2e_fail "--scores does not show three games on 800x600"

# To look at the boxes: E2E_KEEP_SHOTS=folder.
[ -z "${E2E_KEEP_SHOTS:-}" ] || cp "$E2E_TMP"/{first,sixth,window}.png "$E2E_KEEP_SHOTS"/
echo "PASS: the first game says so, the five best on the field are listed with the game marked or placed under them, in a window too"
