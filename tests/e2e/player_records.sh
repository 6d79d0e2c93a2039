#!/bin/bash
# Two games under a home of their own: one lost by misses at -26, one lost when the enemy gets
# through at 0 with the music turned off. The second box names the new best, --scores lists
# both, --replay-last --headless ends with the second game's captions, and a third start has
# "Turn Music On" from the first moment and plays no music at all.
source "$(dirname "$0")/lib.sh"

MUSIC_CAPTION="0 152 73 17"
RAW="$E2E_TMP/output.raw"
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$RAW"

press_space() {
  e2e_keydown space
  sleep 0.05
  e2e_keyup space
  sleep 0.03
}

# The game-over box in the middle of a window of the given height.
box_shows() {
  kill -0 "$E2E_GAME_PID" 2>/dev/null || e2e_fail "the game ended without its box"
  e2e_box_showing 312 $((E2E_WY + $1 / 2 - 100)) 400 200
}

e2e_start_x

# Game 1: 26 misses from the middle, where the enemy does not start.
STARZAP_FIRST_FRAME_STAMP=1 e2e_start_game
e2e_wait_window
e2e_wait_first_frame
e2e_no_autorepeat
xdotool windowfocus "$E2E_WINDOW" 2>/dev/null
for i in $(seq 26); do press_space; done
extra=0
until box_shows 768; do
  [ "$extra" -lt 10 ] || e2e_fail "no game-over box after $((26 + extra)) shots"
  press_space
  extra=$((extra + 1))
done
e2e_screenshot "$E2E_TMP/box1.png"
e2e_key Return
e2e_wait_exit 10
[ "$E2E_STATUS" -eq 0 ] || e2e_fail "game 1's exit status was $E2E_STATUS"
grep -q '^-26 .* pff, get lost n00b\.\.\.$' "$HOME/.local/share/starzap/scores" ||
  e2e_fail "game 1 is not in the table"

# Game 2: the music turned off, then nothing until the enemy gets through (a low window, so
# it falls in about half the time).
STARZAP_FIRST_FRAME_STAMP=1 e2e_start_game "$E2E_TMP/work" --window 1024x400
e2e_wait_window
e2e_wait_first_frame
e2e_switch music $MUSIC_CAPTION
music_on_caption=$(e2e_caption_mask $MUSIC_CAPTION)
e2e_wait_for 20 "the settings to keep the music off" \
  grep -qx 'music = off' "$HOME/.config/starzap/settings.conf"
e2e_wait_for 60 "game 2's box" box_shows 400
e2e_screenshot "$E2E_TMP/box2.png"
e2e_key Return
e2e_wait_exit 10
[ "$E2E_STATUS" -eq 0 ] || e2e_fail "game 2's exit status was $E2E_STATUS"

scores=$("$STARZAP_BIN" --scores) || e2e_fail "--scores failed"
echo "$scores"
[ "$(echo "$scores" | wc -l)" -eq 3 ] || e2e_fail "--scores does not list two games: $scores"
echo "$scores" | sed -n 2p | grep -q '^ 1\.       0  1024x400 .*  n00b$' ||
  e2e_fail "game 2 is not the best: $scores"
echo "$scores" | sed -n 3p | grep -q '^ 2\.     -26  1024x768 .*  pff, get lost n00b\.\.\.$' ||
  e2e_fail "game 1 is not second: $scores"

last=$("$STARZAP_BIN" --replay-last --headless 2>"$E2E_TMP/replay.err") ||
  e2e_fail "--replay-last --headless failed: $(cat "$E2E_TMP/replay.err")"
echo "$last"
expected='score 0
rank n00b
hits 0
misses 0
total 0
ended: unloaded after the box "Game Ovar!": Game Over! Your Score is 0! n00b!'
[ "$last" = "$expected" ] || e2e_fail "the last kept game replays otherwise: $last"

# Game 3: the music was left off.
rm -f "$RAW"
STARZAP_FIRST_FRAME_STAMP=1 e2e_start_game
e2e_wait_window
e2e_wait_first_frame
e2e_await_caption same "$music_on_caption" "the music switch does not read \"Turn Music On\"" \
  $MUSIC_CAPTION
# Two seconds of the mixer's output, counted in recorded sound.
e2e_wait_for 30 "two seconds of sound" \
  bash -c "[ \$(stat -c %s '$RAW' 2>/dev/null || echo 0) -ge $((2 * 44100 * 4)) ]"
peak=$(head -c $((2 * 44100 * 4)) "$RAW" |
  sox -t raw -r 44100 -e signed -b 16 -c 2 - -n stat 2>&1 | awk '/^Maximum amplitude/ { print $3 }')
awk -v p="$peak" 'BEGIN { exit !(p <= 0.001) }' || e2e_fail "music was heard (peak $peak)"
e2e_screenshot "$E2E_TMP/start3.png"
e2e_key Escape
e2e_wait_exit 10
# To look at what the boxes and the start showed: E2E_KEEP_SHOTS=folder.
[ -z "${E2E_KEEP_SHOTS:-}" ] || cp "$E2E_TMP"/box?.png "$E2E_TMP"/start3.png "$E2E_KEEP_SHOTS"/
echo "PASS: two games kept and listed, the last replayed, the music left off stays off (peak $peak)"
