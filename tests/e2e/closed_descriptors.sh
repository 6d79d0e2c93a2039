#!/bin/bash
# The game started with standard output and error closed, and a settings line it names on
# standard error as the game begins: the notice must go nowhere, not into a file the game
# opened later (the kept game's journal) nor onto the X connection. The game still ends on
# Escape, and its kept journal replays.
source "$(dirname "$0")/lib.sh"
export SDL_AUDIODRIVER=dummy

e2e_start_x
mkdir -p "$HOME/.config/starzap" "$E2E_TMP/work"
printf 'starzap-settings 1\nmusic = maybe\n' >"$HOME/.config/starzap/settings.conf"
(cd "$E2E_TMP/work" && exec bash -c 'exec 1>&- 2>&-; exec "$0"' "$STARZAP_BIN") &
E2E_GAME_PID=$!
e2e_wait_window
# Where the notice would go: whatever the game opened first took a closed descriptor.
for fd in 1 2; do
  target=$(readlink "/proc/$E2E_GAME_PID/fd/$fd")
  [ "$target" = /dev/null ] || bad="${bad:-} descriptor $fd is $target;"
done
# The notice comes once the switches are set, just after the start; the journal's first
# lines reach the disk at once.
sleep 2
e2e_key Escape
e2e_wait_exit 10
if [ "$E2E_STATUS" -eq 124 ]; then
  # A game stuck on a garbled X connection ignores SIGTERM.
  kill -KILL "$E2E_GAME_PID"
  E2E_GAME_PID=""
  e2e_fail "the game did not end on Escape"
fi
[ "$E2E_STATUS" -eq 0 ] || e2e_fail "the game's exit status was $E2E_STATUS"
[ -z "${bad:-}" ] || e2e_fail "standard output or error was not /dev/null:$bad"

journal=$(ls "$HOME"/.local/share/starzap/games/*.journal 2>/dev/null | tail -n 1)
[ -s "$journal" ] || e2e_fail "no kept journal"
if grep -a 'starzap:' "$journal"; then
  e2e_fail "a notice landed in the kept journal"
fi
"$STARZAP_BIN" --replay-last --headless >"$E2E_TMP/replay.out" 2>"$E2E_TMP/replay.err" ||
  e2e_fail "the kept journal does not replay: $(cat "$E2E_TMP/replay.err")"
echo "PASS: with standard output and error closed the notice went nowhere; the journal replays"
