#!/usr/bin/env bash
# Installs the Debian package on this machine and plays it as a user would: builds and checks
# it (scripts/check-deb.sh, lintian included), apt installs it, starts it under Xvfb from the
# Exec line of its installed menu entry, looks at the screen, quits with Escape, and removes
# the package again. Needs root (or sudo) and no display.
set -euo pipefail
cd "$(dirname "$0")/.."

deb=$(scripts/check-deb.sh | tee >(cat >&2) | tail -n 1)
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
if dpkg-query -W -f='${Status}' starzap 2>/dev/null | grep -q 'install ok installed'; then
  echo "starzap is installed already; remove it first" >&2
  exit 1
fi
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "./$deb"
remove() { DEBIAN_FRONTEND=noninteractive $sudo apt-get remove -y -qq starzap; }

# The window checks run in a child shell so that its exit (pass or fail) still leaves the
# package to be removed here.
status=0
STARZAP_BIN=/dev/null bash -s <<'CHECK' || status=$?
source tests/e2e/lib.sh
entry=/usr/share/applications/starzap.desktop
[ -f "$entry" ] || e2e_fail "no menu entry at $entry"
exec_line=$(sed -n 's/^Exec=//p' "$entry" | sed 's/ *%[a-zA-Z]//g')
[ -n "$exec_line" ] || e2e_fail "the menu entry has no Exec line"
STARZAP_BIN=$exec_line
echo "starting: $exec_line"

e2e_start_x
e2e_start_wm
# The disk back-end stands in for a sound card: the music reaching it shows the sound library
# and the installed sound files were found.
audio="$E2E_TMP/audio.raw"
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$audio" STARZAP_FIRST_FRAME_STAMP=1 e2e_start_game
e2e_wait_window
e2e_wait_first_frame
sleep 0.5
shot="${STARZAP_SHOT:-$E2E_TMP/installed.png}"
e2e_screenshot "$shot"
menu=$(e2e_count "$shot" 0 128 90 213 'r > 180 && g > 180 && b < 100')
ship=$(e2e_count "$shot" 480 682 120 86 'g > r + 30 && g > b + 30')
[ "$menu" -gt 150 ] || e2e_fail "no yellow menu text: $menu pixels"
[ "$ship" -gt 300 ] || e2e_fail "no green ship: $ship pixels"
class=$(xprop -id "$E2E_WINDOW" WM_CLASS)
[[ $class == *'"starzap", "starzap"'* ]] || e2e_fail "window class: $class"
xprop -id "$E2E_WINDOW" _NET_WM_ICON | grep -q 'Icon (32 x 32)' || e2e_fail "no window icon"
[ "$(tr -d '\0' <"$audio" | head -c 64 | wc -c)" -eq 64 ] || e2e_fail "no music played"
if grep -q 'not found\|no font\|no window icon\|cannot load\|cannot play' "$E2E_TMP/game.err"; then
  e2e_fail "the game complained: $(e2e_game_stderr)"
fi
e2e_key Escape
e2e_wait_exit 10
[ "$E2E_STATUS" = 0 ] || e2e_fail "exit status $E2E_STATUS after Escape: $(e2e_game_stderr)"
echo "ok: the installed game showed its window ($class), drew the scene and quit"
CHECK

remove
[ ! -e /usr/games/starzap ] || { echo "FAIL: /usr/games/starzap is still there" >&2; status=1; }
[ "$status" -eq 0 ] && echo "ok: installed, played and removed $deb"
exit "$status"
