#!/usr/bin/env bash
# A settings file that forgives, in the real window. The first start leaves a template of every
# setting, commented out, and plays as ever. A file written by hand from the README, without its
# first line, is obeyed (key_left = a moves the ship left) and no template replaces it. A file
# that is no text is kept aside, and the window says so in its note over the field, where a
# player who started the game from a menu sees it.
set -u
source "$(dirname "$0")/lib.sh"

CONF="$HOME/.config/starzap/settings.conf"
# The note's white text in the field's top right corner.
NOTE_WHITE='r > 200 && g > 200 && b > 200'
SHIP_CROP="1024x75+0+690"

# The middle column of the ship's green pixels in the bottom rows, or "none".
ship_x() {
  convert "$1" -crop "$SHIP_CROP" +repage -depth 8 rgb:- | "$E2E_PYTHON" -c '
import sys
data, width, xs = sys.stdin.buffer.read(), int(sys.argv[1]), []
for i in range(0, len(data) - 2, 3):
    r, g, b = data[i], data[i + 1], data[i + 2]
    if g > 90 and g > r + 40 and g > b + 30:
        xs.append((i // 3) % width)
print(sorted(xs)[len(xs) // 2] if len(xs) > 200 else "none")
' 1024
}
ship_moved_left() {
  e2e_screenshot "$E2E_TMP/moved.png"
  local x
  x=$(ship_x "$E2E_TMP/moved.png")
  [ "$x" != none ] && [ "$x" -le $((start_x - 15)) ]
}
note_pixels() { e2e_count "$1" 512 0 512 80 "$NOTE_WHITE"; }
note_shows() {
  e2e_screenshot "$E2E_TMP/note.png"
  [ "$(note_pixels "$E2E_TMP/note.png")" -gt 300 ]
}
start() {
  STARZAP_FIRST_FRAME_STAMP=1 e2e_start_game
  e2e_wait_window
  e2e_wait_first_frame
  xdotool windowfocus --sync "$E2E_WINDOW" 2>/dev/null
}
quit() {
  e2e_key Escape
  e2e_wait_exit 10
  [ "$E2E_STATUS" -eq 0 ] || e2e_fail "the game's exit status was $E2E_STATUS: $(e2e_game_stderr)"
}

e2e_start_x
e2e_no_autorepeat

# The first start: a template, every setting in it commented out, nothing said.
start
sleep 0.5
e2e_screenshot "$E2E_TMP/first.png"
[ "$(note_pixels "$E2E_TMP/first.png")" -lt 30 ] || e2e_fail "a note at a first start"
quit
[ -f "$CONF" ] || e2e_fail "no template written at the first start"
head -n 1 "$CONF" | grep -qx 'starzap-settings 1' || e2e_fail "the template's first line: $(cat "$CONF")"
for key in calm pause_on_focus_loss full_screen window_size music_volume effects_volume \
  key_left key_right key_fire music effects planets; do
  grep -q "^# $key = " "$CONF" || e2e_fail "$key not in the template: $(cat "$CONF")"
done
[ "$(grep -vc '^#' "$CONF")" = 1 ] || e2e_fail "a line of the template is not commented out: $(cat "$CONF")"
grep -q 'settings' "$E2E_TMP/game.err" && e2e_fail "the settings named at a first start: $(e2e_game_stderr)"

# As the README tells it: one line, no first line. A obeys as Left, and the file stays the
# player's, unchanged.
printf 'key_left = a\n' >"$CONF"
start
e2e_screenshot "$E2E_TMP/before.png"
start_x=$(ship_x "$E2E_TMP/before.png")
[ "$start_x" != none ] || e2e_fail "no ship at start"
e2e_keydown a
sleep 0.05
e2e_keyup a
e2e_wait_for 5 "the ship to move left after A (from x $start_x)" ship_moved_left
quit
[ "$(cat "$CONF")" = 'key_left = a' ] || e2e_fail "the player's file changed: $(cat "$CONF")"
grep -q 'settings.conf' "$E2E_TMP/game.err" && e2e_fail "the file was named: $(e2e_game_stderr)"

# Not text at all: kept aside, said on standard error and in the window, and a template again.
printf '\x89PNG\r\n\x1a\n\0\0\0\rIHDR' >"$CONF"
start
e2e_wait_for 5 "the note saying the settings were kept aside" note_shows
grep -q "settings.conf: binary data, not text; kept as $CONF.damaged-" "$E2E_TMP/game.err" ||
  e2e_fail "the damaged file not named on standard error: $(e2e_game_stderr)"
quit
[ "$(ls "$CONF".damaged-* | wc -l)" = 1 ] || e2e_fail "the damaged file not kept aside"
grep -q '^# key_left = Left$' "$CONF" || e2e_fail "no template after the damaged file: $(cat "$CONF")"
echo "PASS: a template at the first start; key_left = a without the first line obeyed and kept; a file of no text kept aside, said in the window"
