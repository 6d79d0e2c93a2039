#!/usr/bin/env bash
# F12 saves the window's picture as a PNG under Starzap/ in the desktop's pictures folder (the
# one user-dirs.dirs names, else ~/Pictures), of the window's size, and says where: a note over
# the field's top right corner that fades, and a line on standard error. The note is no part of
# the next screenshot.
set -u
source "$(dirname "$0")/lib.sh"

# The note's corner of the window, and its white text.
NOTE_WHITE='r > 200 && g > 200 && b > 200'

pngs_in() { find "$1" -name 'starzap-*.png' 2>/dev/null | sort; }
saved() {  # folder count
  [ "$(pngs_in "$1" | wc -l)" -ge "$2" ] && [ "$(grep -c '^starzap: screenshot saved as ' "$E2E_TMP/game.err")" -ge "$2" ]
}
# "width height" of a PNG, decoded whole (a damaged one fails).
png_size() { convert "$1" -format '%w %h' info: 2>&1; }
note_pixels() {  # screenshot width
  e2e_count "$1" $(($2 - 500)) 0 500 50 "$NOTE_WHITE"
}
note_shows() {
  e2e_screenshot "$E2E_TMP/note.png"
  [ "$(note_pixels "$E2E_TMP/note.png" 1024)" -gt 150 ]
}
note_gone() {
  e2e_screenshot "$E2E_TMP/faded.png"
  [ "$(note_pixels "$E2E_TMP/faded.png" 1024)" -lt 30 ]
}

e2e_start_x
mkdir -p "$HOME/.config"
echo 'XDG_PICTURES_DIR="$HOME/Bilder"' >"$HOME/.config/user-dirs.dirs"
STARZAP_FIRST_FRAME_STAMP=1 e2e_start_game
e2e_wait_window
e2e_wait_first_frame
xdotool windowfocus "$E2E_WINDOW" 2>/dev/null
FOLDER="$HOME/Bilder/Starzap"

e2e_key F12
e2e_wait_for 10 "a screenshot in $FOLDER" saved "$FOLDER" 1
first=$(pngs_in "$FOLDER" | head -n 1)
[ "$(png_size "$first")" = "1024 768" ] || e2e_fail "the screenshot is $(png_size "$first"), not 1024 768"
grep -q "^starzap: screenshot saved as $first\$" "$E2E_TMP/game.err" ||
  e2e_fail "standard error does not name $first: $(e2e_game_stderr)"
# The picture is the window's: the menu's yellow commands at the left.
[ "$(e2e_count "$first" 0 128 90 213 'r > 200 && g > 200 && b < 80')" -gt 200 ] ||
  e2e_fail "no yellow menu in the screenshot"
e2e_wait_for 5 "the note saying where the screenshot went" note_shows

# A second one while the note shows: the note is not in it, and the first is kept.
e2e_key F12
e2e_wait_for 10 "a second screenshot" saved "$FOLDER" 2
second=$(pngs_in "$FOLDER" | grep -vx "$first")
[ "$(note_pixels "$second" 1024)" -lt 30 ] || e2e_fail "the note is in the second screenshot"
[ "$(note_pixels "$first" 1024)" -lt 30 ] || e2e_fail "white text in the note's corner of the first"
e2e_wait_for 15 "the note to fade away" note_gone
kill -0 "$E2E_GAME_PID" 2>/dev/null || e2e_fail "the game ended: $(e2e_game_stderr)"
kill "$E2E_GAME_PID"
wait "$E2E_GAME_PID" 2>/dev/null

# No user-dirs.dirs: ~/Pictures. A titled 800x600 window gives an 800x600 picture, saved
# even when Escape follows at once.
rm "$HOME/.config/user-dirs.dirs"
STARZAP_FIRST_FRAME_STAMP=1 e2e_start_game "$E2E_TMP/work" --window 800x600
e2e_wait_window
e2e_wait_first_frame
xdotool windowfocus --sync "$E2E_WINDOW" 2>/dev/null
xdotool key F12 key Escape
e2e_wait_exit 10
[ "$E2E_STATUS" -eq 0 ] || e2e_fail "the game's exit status was $E2E_STATUS"
saved "$HOME/Pictures/Starzap" 1 || e2e_fail "no screenshot saved when Escape followed F12"
framed=$(pngs_in "$HOME/Pictures/Starzap")
[ "$(png_size "$framed")" = "800 600" ] || e2e_fail "the screenshot is $(png_size "$framed"), not 800 600"
echo "PASS: F12 saved $(basename "$first") and $(basename "$second") (1024x768) and an 800x600 one as the game ended"
