#!/bin/bash
# play_again = on: two games in one run, each lost by misses. Enter on the first box starts the
# second game in the same window; Escape on the second box ends the program. Both games are in
# the table, each with its own kept journal that replays to its own end.
source "$(dirname "$0")/lib.sh"

export SDL_AUDIODRIVER=dummy
DATA="$HOME/.local/share/starzap"

press_space() {
  e2e_keydown space
  sleep 0.05
  e2e_keyup space
  sleep 0.03
}

box_shows() {
  kill -0 "$E2E_GAME_PID" 2>/dev/null || e2e_fail "the game ended without its box"
  e2e_box_showing 312 $((E2E_WY + 768 / 2 - 100)) 400 200
}

# 26 misses from the middle, where the enemy does not start, and a few more if need be.
lose_by_misses() {
  for i in $(seq 26); do press_space; done
  local extra=0
  until box_shows; do
    [ "$extra" -lt 10 ] || e2e_fail "no game-over box in $1 after $((26 + extra)) shots"
    press_space
    extra=$((extra + 1))
  done
}

box_gone() { ! box_shows; }
journals() { ls "$DATA/games/" 2>/dev/null | grep -c '\.journal$'; }
two_journals() { [ "$(journals)" -eq 2 ]; }

mkdir -p "$HOME/.config/starzap"
printf 'play_again = on\n' >"$HOME/.config/starzap/settings.conf"

e2e_start_x
STARZAP_FIRST_FRAME_STAMP=1 e2e_start_game
e2e_wait_window
e2e_wait_first_frame
e2e_no_autorepeat
xdotool windowfocus "$E2E_WINDOW" 2>/dev/null
first_window=$E2E_WINDOW

lose_by_misses "game 1"
e2e_screenshot "$E2E_TMP/box1.png"
e2e_key Return
e2e_wait_for 10 "the first box to close" box_gone
e2e_wait_for 10 "the second game's own journal" two_journals
e2e_wait_for 10 "game 1 in the table" grep -q '^-26 ' "$DATA/scores"
e2e_window_mapped
[ "$E2E_WINDOW" = "$first_window" ] || e2e_fail "the second game opened another window"
e2e_screenshot "$E2E_TMP/start2.png"

lose_by_misses "game 2"
e2e_screenshot "$E2E_TMP/box2.png"
e2e_key Escape
e2e_wait_exit 10
[ "$E2E_STATUS" -eq 0 ] || e2e_fail "the exit status was $E2E_STATUS: $(e2e_game_stderr)"

scores=$("$STARZAP_BIN" --scores) || e2e_fail "--scores failed"
echo "$scores"
[ "$(echo "$scores" | grep -c ' -26  1024x768 .*pff, get lost n00b\.\.\.$')" -eq 2 ] ||
  e2e_fail "--scores does not list both games: $scores"
[ "$(journals)" -eq 2 ] || e2e_fail "not two kept journals: $(ls "$DATA/games/")"
names=$(grep -o '[0-9]\{8\}-[0-9]\{6\}-[0-9]*\.journal' "$DATA/scores" | sort -u)
[ "$(echo "$names" | grep -c '\.journal$')" -eq 2 ] ||
  e2e_fail "the table does not name two journals: $(cat "$DATA/scores")"
for name in $names; do
  replayed=$("$STARZAP_BIN" --replay "$DATA/games/$name" --headless 2>&1) ||
    e2e_fail "$name does not replay: $replayed"
  echo "$replayed" | grep -qx 'score -26' || e2e_fail "$name replays otherwise: $replayed"
  echo "$replayed" | grep -q '^ended: unloaded after the box "Game Ovar!"' ||
    e2e_fail "$name does not end at its own box: $replayed"
done
[ -z "${E2E_KEEP_SHOTS:-}" ] || cp "$E2E_TMP"/box?.png "$E2E_TMP"/start2.png "$E2E_KEEP_SHOTS"/
echo "PASS: Enter on the first box played again in the same window, Escape on the second ended; two games, two journals"
