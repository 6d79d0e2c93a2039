#!/bin/bash
# Without the caption face the game still plays, and says once which package brings it: with
# no fonts at all, and with only a wider substitute.
source "$(dirname "$0")/lib.sh"
export SDL_AUDIODRIVER=dummy

mkdir -p "$E2E_TMP/no-fonts"
cat >"$E2E_TMP/no-fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig><dir>$E2E_TMP/no-fonts</dir><cachedir>$E2E_TMP/cache</cachedir></fontconfig>
CONF
substitute=$(fc-match -f '%{file}' 'DejaVu Sans')
substitute_family=$(fc-match -f '%{family[0]}' 'DejaVu Sans')
mkdir -p "$E2E_TMP/other-fonts"
cp "$substitute" "$E2E_TMP/other-fonts/"
sed "s|/no-fonts<|/other-fonts<|" "$E2E_TMP/no-fonts.conf" >"$E2E_TMP/other-fonts.conf"

e2e_start_x
for setup in no-fonts other-fonts; do
  FONTCONFIG_FILE="$E2E_TMP/$setup.conf" STARZAP_FIRST_FRAME_STAMP=1 e2e_start_game
  e2e_wait_window
  e2e_wait_first_frame
  sleep 0.3
  said=$(grep -c 'install fonts-liberation2' "$E2E_TMP/game.err")
  [ "$said" -eq 1 ] || e2e_fail "$setup: said $said times to install the font: $(e2e_game_stderr)"
  if [ "$setup" = other-fonts ]; then
    grep -qF "Liberation Sans not found, captions in $substitute_family" "$E2E_TMP/game.err" ||
      e2e_fail "$setup: the substitute goes unnamed: $(e2e_game_stderr)"
  fi
  e2e_key Escape
  e2e_wait_exit 10
  [ "$E2E_STATUS" = 0 ] || e2e_fail "$setup: exit status $E2E_STATUS: $(e2e_game_stderr)"
done
echo "ok: a missing caption face names fonts-liberation2, and the game plays on"
