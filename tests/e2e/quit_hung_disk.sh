#!/usr/bin/env bash
# The player's files on a disk that stops answering mid-game (a test build of the program whose
# writes, syncs and renames under the home never return once the test says so): the kept game's
# journal writer, a settings change and a screenshot are all stuck, and Escape still takes the window away
# at once and ends the process, which says in one line what it could not finish.
set -u
STARZAP_BIN=${STARZAP_HUNG_DISK_BIN:-}
source "$(dirname "$0")/lib.sh"

e2e_start_x
export STARZAP_FIRST_FRAME_STAMP=1 SDL_AUDIODRIVER=dummy
export STARZAP_HUNG_DISK="$HOME/hang"
e2e_start_game
e2e_wait_window
e2e_wait_first_frame
xdotool windowfocus --sync "$E2E_WINDOW" 2>/dev/null || true

# A call held on a file whose path matches.
held() { grep -qE "^hung-disk: [a-z]+ .*$1" "$E2E_TMP/game.err"; }
touch "$STARZAP_HUNG_DISK"
# The journal's writer syncs about once a second; a switch is written at once.
e2e_key Left Right
e2e_click_menu planets
e2e_wait_for 10 "the journal's writer stuck on the disk" held "/games/"
e2e_wait_for 10 "the settings' write stuck on the disk" held "/settings"
e2e_key F12
e2e_wait_for 10 "the screenshot's write stuck on the disk" held "/Starzap/"

window_shown() { xwininfo -id "$E2E_WINDOW" 2>/dev/null | grep -q IsViewable; }
asked=$(e2e_now_ms)
e2e_key Escape
e2e_wait_for 3 "the window to go" eval '! window_shown'
gone=$(e2e_now_ms)
e2e_wait_exit 5
[ "$E2E_STATUS" = 124 ] && e2e_fail "the process was still there 5 s after its window went"
[ "$E2E_STATUS" = 0 ] || e2e_fail "status $E2E_STATUS after Escape"
said=$(grep -c "^starzap: the disk did not answer in time: this game's" "$E2E_TMP/game.err")
[ "$said" = 1 ] || e2e_fail "said $said times what was left: $(e2e_game_stderr)"
grep -q "a screenshot left unfinished" "$E2E_TMP/game.err" ||
  e2e_fail "the screenshot not named: $(e2e_game_stderr)"
grep -q "this game's journal and the scores or settings left unfinished" "$E2E_TMP/game.err" ||
  e2e_fail "not both named: $(e2e_game_stderr)"
echo "window gone $((gone - asked)) ms after Escape, the process ended after it; said:"
grep '^starzap: the disk' "$E2E_TMP/game.err"
echo "PASS"
