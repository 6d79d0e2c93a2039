#!/bin/bash
# Another process holds the settings' and the scores' locks all along (another user can, in
# folders an older game left open to all): the first frame still comes, --scores still prints,
# a click on a switch gives its save up within a bound and says so, and a game that ends says
# that its score could not be kept instead of waiting for the lock.
source "$(dirname "$0")/lib.sh"
export SDL_AUDIODRIVER=dummy

MUSIC_CAPTION="0 152 73 17"
config="$HOME/.config/starzap"
data="$HOME/.local/share/starzap"
mkdir -p "$config" "$data"
printf 'starzap-settings 1\nmusic = on\n' >"$config/settings.conf"
printf 'starzap-scores 1\n230 25 20 45 2026-12-13T21:40:05Z 61300 - Not so Newbie anymore...\n' \
  >"$data/scores"

HOLDERS=()
for lock in "$config/settings.conf.lock" "$data/scores.lock"; do
  # The holder is the process that locked, so that stopping it lets go; none of the test's
  # output stays open in it.
  (exec 9>>"$lock" && flock -x 9 && exec sleep 300) >/dev/null 2>&1 &
  HOLDERS+=($!)
  e2e_wait_for 10 "$lock to be held" bash -c "! flock -n -x '$lock' true"
done
stop_holders() {
  kill "${HOLDERS[@]}" 2>/dev/null
  e2e_cleanup
}
trap stop_holders EXIT

e2e_start_x
STARZAP_FIRST_FRAME_STAMP=1 e2e_start_game
e2e_wait_window
e2e_wait_first_frame
grep -q "settings.conf.lock is held by another process" "$E2E_TMP/game.err" ||
  e2e_fail "the held settings lock was not said: $(e2e_game_stderr)"

timeout 20 "$STARZAP_BIN" --scores >"$E2E_TMP/scores.out" 2>"$E2E_TMP/scores.err"
status=$?
[ "$status" -eq 0 ] || e2e_fail "--scores ended with $status (124: it waited for the lock)"
grep -qE '^ *1\. +230 ' "$E2E_TMP/scores.out" || e2e_fail "--scores printed: $(cat "$E2E_TMP/scores.out")"
grep -q "scores.lock is held by another process" "$E2E_TMP/scores.err" ||
  e2e_fail "--scores did not say the lock is held: $(cat "$E2E_TMP/scores.err")"

e2e_switch music $MUSIC_CAPTION
e2e_wait_for 10 "the save to give up and say so" \
  grep -q "cannot keep settings in .*settings.conf.lock is held by another process" \
  "$E2E_TMP/game.err"
grep -qx 'music = on' "$config/settings.conf" || e2e_fail "the settings changed under the lock"

# 26 misses from the middle, where the enemy does not start, lose the game.
e2e_no_autorepeat
xdotool windowfocus "$E2E_WINDOW" 2>/dev/null
shots=0
until e2e_box_showing 312 $((E2E_WY + 768 / 2 - 100)) 400 200; do
  [ "$shots" -lt 40 ] || e2e_fail "no game-over box after $shots shots"
  e2e_keydown space
  sleep 0.05
  e2e_keyup space
  sleep 0.03
  shots=$((shots + 1))
done
e2e_key Return
e2e_wait_exit 10
[ "$E2E_STATUS" -eq 0 ] || e2e_fail "the game's exit status was $E2E_STATUS"
grep -q "cannot keep scores in .*scores.lock is held by another process" "$E2E_TMP/game.err" ||
  e2e_fail "the lost score was not said: $(e2e_game_stderr)"
[ "$(grep -c '^-\?[0-9]' "$data/scores")" -eq 1 ] || e2e_fail "the scores changed under the lock"
echo "PASS: the locks held elsewhere held up nothing, and what could not be kept was said"
