#!/usr/bin/env bash
# The comfort settings from the settings file in the real window: a titled 640x480 window, Left
# Ctrl as the fire key (Space no longer fires), a pause when the window loses the keyboard. F11
# then gives full screen, and once the game has ended the file says so, its comments and a key
# the game does not know kept. Under openbox, which draws the title bar.
set -u
source "$(dirname "$0")/lib.sh"

CONF="$HOME/.config/starzap/settings.conf"
YELLOW='r > 200 && g > 200 && b < 80'

is_titled_640x480() {
  read -r w h top <<<"$(e2e_window_geometry)"
  [ "$w" = 640 ] && [ "$h" = 480 ] && [ "$top" -gt 0 ]
}
is_full() {
  read -r w h top <<<"$(e2e_window_geometry)"
  [ "$w" = 1024 ] && [ "$h" = 768 ] && [ "$top" = 0 ]
}
# The client area's corner on the screen, inside the frame: screenshots are of the whole screen.
origin() {
  xwininfo -id "$E2E_WINDOW" | awk '/Absolute upper-left X/ { x = $NF }
    /Absolute upper-left Y/ { y = $NF } END { print x, y }'
}
# The menu's pause caption, left of the flickering frame line.
pause_pixels() {
  e2e_screenshot "$E2E_TMP/$1.png"
  e2e_count "$E2E_TMP/$1.png" "$OX" $((OY + 128)) 80 17 "$YELLOW"
}
shows_paused() { [ "$(pause_pixels paused)" -gt $((running + 4)) ]; }
# Where the cyan counts of hits, misses and shots are, as a string of 0 and 1. The score is no
# witness in a window this narrow: a caption of changing green figures runs over it.
shots() {
  convert "$E2E_TMP/$1.png" -crop "60x45+$((OX + 15))+$((OY + 50))" +repage -depth 8 rgb:- |
    "$E2E_PYTHON" -c 'import sys; d = sys.stdin.buffer.read()
print("".join("1" if d[i + 1] > 150 and d[i + 2] > 150 and d[i] < 100 else "0"
              for i in range(0, len(d) - 2, 3)))'
}
shot_fired() {
  e2e_screenshot "$E2E_TMP/after.png"
  [ "$(e2e_mask_diff "$(shots before)" "$(shots after)")" -ge 6 ]
}
game_ended() { ! kill -0 "$E2E_GAME_PID" 2>/dev/null; }

mkdir -p "$(dirname "$CONF")"
cat >"$CONF" <<'EOF'
starzap-settings 1
# set by hand
calm = on
pause_on_focus_loss = on
full_screen = off
window_size = 640x480
music_volume = 0
effects_volume = 40
key_fire = Left Ctrl
key_left = A
key_right = D
# from a later version
future_setting = 7
EOF

e2e_start_x
e2e_start_wm
STARZAP_FIRST_FRAME_STAMP=1 e2e_start_game
e2e_wait_window
e2e_wait_first_frame
e2e_no_autorepeat
e2e_wait_for 10 "a titled 640x480 window at start ($(e2e_window_geometry))" is_titled_640x480
read -r OX OY <<<"$(origin)"
xdotool windowfocus --sync "$E2E_WINDOW" 2>/dev/null
sleep 0.5
running=$(pause_pixels running)

# Space is no longer the fire key: no shot is counted. Left Ctrl fires: one is.
e2e_screenshot "$E2E_TMP/before.png"
e2e_keydown space
sleep 0.05
e2e_keyup space
sleep 0.5
e2e_screenshot "$E2E_TMP/after-space.png"
[ "$(e2e_mask_diff "$(shots before)" "$(shots after-space)")" -lt 3 ] ||
  e2e_fail "Space still fired with Left Ctrl as the fire key"
e2e_keydown Control_L
sleep 0.05
e2e_keyup Control_L
e2e_wait_for 5 "a shot counted after Left Ctrl" shot_fired

e2e_drop_focus
e2e_wait_for 5 "losing the focus to pause the game" shows_paused

xdotool windowfocus --sync "$E2E_WINDOW" 2>/dev/null
e2e_key F11
e2e_wait_for 10 "F11 to give full screen ($(e2e_window_geometry))" is_full
xdotool windowfocus --sync "$E2E_WINDOW" 2>/dev/null
e2e_key Escape
e2e_wait_for 10 "Escape to end the game" game_ended
grep -qx 'full_screen = on' "$CONF" || e2e_fail "full screen not remembered: $(cat "$CONF")"
grep -qx 'window_size = 640x480' "$CONF" || e2e_fail "the window's size lost: $(cat "$CONF")"
for line in '# set by hand' '# from a later version' 'future_setting = 7' 'key_fire = Left Ctrl'; do
  grep -qxF "$line" "$CONF" || e2e_fail "\"$line\" lost in the rewrite: $(cat "$CONF")"
done
[ "$(grep -c . "$CONF")" = 13 ] || e2e_fail "lines added or lost: $(cat "$CONF")"
grep -q 'settings.conf' "$E2E_TMP/game.err" && e2e_fail "a setting named bad: $(e2e_game_stderr)"
echo "PASS: the file's titled 640x480 window, fire key and pause on focus loss took effect; F11 remembered as full_screen = on, comments and an unknown key kept"
