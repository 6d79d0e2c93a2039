#!/bin/bash
# Hostile files in the settings folder never hold the game. A FIFO, or a 200-MB file, as the
# player's pad mappings (gamecontrollerdb.txt) is refused without waiting and Escape still ends
# the game at once. A window_size far beyond the screen gives a window of the screen's size. A
# settings value holding a terminal's escape sequence is named with it escaped, never sent raw.
source "$(dirname "$0")/lib.sh"

export SDL_AUDIODRIVER=dummy STARZAP_FIRST_FRAME_STAMP=1
CONFIG="$HOME/.config/starzap"
mkdir -p "$CONFIG"

# Starts the game, waits for its first frame and for the pads to be looked for after it, and
# ends it with Escape: it must end within 2 s.
escape_ends_it() {
  local what=$1 before
  e2e_start_game
  e2e_wait_window
  e2e_wait_first_frame
  xdotool windowfocus --sync "$E2E_WINDOW" 2>/dev/null || true
  sleep 0.5
  before=$(e2e_now_ms)
  e2e_key Escape
  e2e_wait_exit 5
  [ "$E2E_STATUS" = 124 ] && kill -9 "$E2E_GAME_PID"
  [ "$E2E_STATUS" = 0 ] ||
    e2e_fail "Escape did not end the game with $what (status $E2E_STATUS): $(e2e_game_stderr)"
  local took=$(($(e2e_now_ms) - before))
  [ "$took" -lt 2000 ] || e2e_fail "Escape took $took ms with $what"
  echo "$what: Escape to exit $took ms"
}

e2e_start_x

mkfifo "$CONFIG/gamecontrollerdb.txt"
escape_ends_it "a FIFO as the pad mappings"
grep -qF "gamecontrollerdb.txt: no pad mappings read: not a regular file" "$E2E_TMP/game.err" ||
  e2e_fail "the FIFO is not named: $(e2e_game_stderr)"

rm "$CONFIG/gamecontrollerdb.txt"
# Lines of a real mapping: read whole, they held Escape for seconds.
yes '03000000de280000ff11000001000000,Steam Virtual Gamepad,a:b0,b:b1,x:b2,y:b3,start:b7,leftx:a0,platform:Linux,' |
  head -c 200M >"$CONFIG/gamecontrollerdb.txt"
escape_ends_it "200 MB of pad mappings"
grep -qF "gamecontrollerdb.txt: no pad mappings read: larger than" "$E2E_TMP/game.err" ||
  e2e_fail "the 200-MB file is not named: $(e2e_game_stderr)"
rm "$CONFIG/gamecontrollerdb.txt"

printf 'starzap-settings 1\nfull_screen = off\nwindow_size = 16384x16384\nkey_fire = \033]2;X\a\n' \
  >"$CONFIG/settings.conf"
start=$(date +%s%N)
e2e_start_game
e2e_wait_window
e2e_wait_first_frame
first_ms=$((($(awk '/^first-frame-realtime-ns/ { print $2; exit }' "$E2E_TMP/game.err") - start) / 1000000))
read -r w h _ <<<"$(e2e_window_geometry)"
[ "$w" -le 1024 ] && [ "$h" -le 768 ] || e2e_fail "a ${w}x${h} window on a 1024x768 screen"
echo "window_size = 16384x16384: a ${w}x${h} window, first frame after $first_ms ms"
grep -q $'\033' "$E2E_TMP/game.err" && e2e_fail "an escape sent raw to the terminal: $(e2e_game_stderr | od -c | head)"
grep -qF 'key_fire = \x1b]2;X\x07: ' "$E2E_TMP/game.err" ||
  e2e_fail "the bad fire key is not named escaped: $(e2e_game_stderr)"
e2e_key Escape
e2e_wait_exit 5
echo "PASS"
