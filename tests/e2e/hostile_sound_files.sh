#!/bin/bash
# Hostile sound files never crash, freeze or flood the game: a WAV whose header says 0 channels
# (which crashes the system's decoder) is refused under each of the three names, and a 1-MB FLAC
# of hours of silence, as the shot's effect and as the music, is refused as it decodes, with
# the game's peak memory no higher than with its own sounds and Escape ending it at once.
source "$(dirname "$0")/lib.sh"

export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$E2E_TMP/output.raw" STARZAP_FIRST_FRAME_STAMP=1
make_sound() { "$E2E_PYTHON" "$(dirname "$0")/hostile_sounds.py" "$@"; }

# Starts the game in a folder holding the given file under the given name, waits until it has
# said what is wrong with it, fires, and ends it with Escape.
play_with() {
  local name=$1 kind=$2 expected=$3 work="$E2E_TMP/$1-$2"
  mkdir -p "$work"
  make_sound "$kind" "$work/$name" "${@:4}"
  e2e_start_game "$work"
  e2e_wait_window
  e2e_wait_first_frame
  e2e_wait_for 20 "the game to name $name" grep -qF "$expected" "$E2E_TMP/game.err"
  e2e_game_running
  PEAK_KB=$(awk '/^VmHWM:/ { print $2 }' "/proc/$E2E_GAME_PID/status")
  e2e_keydown space
  e2e_keyup space
  e2e_game_running
  local before
  before=$(e2e_now_ms)
  e2e_key Escape
  e2e_wait_exit 5
  [ "$E2E_STATUS" = 124 ] && kill -9 "$E2E_GAME_PID"
  [ "$E2E_STATUS" = 0 ] || e2e_fail "Escape did not end the game with $name as $kind (status $E2E_STATUS): $(e2e_game_stderr)"
  ESCAPE_MS=$(($(e2e_now_ms) - before))
  echo "$name $kind: peak ${PEAK_KB} kB, Escape to exit ${ESCAPE_MS} ms"
}

e2e_start_x
# The game with its own sounds, for the peak memory the sounds of open length are held to.
e2e_start_game
e2e_wait_window
e2e_wait_first_frame
sleep 3
OWN_PEAK_KB=$(awk '/^VmHWM:/ { print $2 }' "/proc/$E2E_GAME_PID/status")
e2e_key Escape
e2e_wait_exit 5
echo "its own sounds: peak ${OWN_PEAK_KB} kB"

for name in gm.zunt zp.zunt bm.zunt; do
  play_with "$name" zero-channels "cannot play $name (not a sound the game can play: 0 channels, not 1 to 8)"
done

# The whole file would decode to over a gigabyte; its length is counted first and nothing of it
# kept, where holding it until it passed the limit cost some 30 MB for an effect and 60 for the
# music. The slack is for what else differs between two starts.
SLACK_KB=$((8 << 10))
play_with zp.zunt flac-bomb "cannot play zp.zunt (longer than the 180 seconds an effect may last)" 1000000
[ "$PEAK_KB" -le $((OWN_PEAK_KB + SLACK_KB)) ] ||
  e2e_fail "peak memory ${PEAK_KB} kB with a FLAC bomb as the effect, ${OWN_PEAK_KB} kB with its own"
[ "$ESCAPE_MS" -lt 2000 ] || e2e_fail "Escape took ${ESCAPE_MS} ms with a FLAC bomb as the effect"
play_with gm.zunt flac-bomb "cannot play gm.zunt (longer than the 300 seconds the music may last)" 1000000
[ "$PEAK_KB" -le $((OWN_PEAK_KB + SLACK_KB)) ] ||
  e2e_fail "peak memory ${PEAK_KB} kB with a FLAC bomb as the music, ${OWN_PEAK_KB} kB with its own"
[ "$ESCAPE_MS" -lt 2000 ] || e2e_fail "Escape took ${ESCAPE_MS} ms with a FLAC bomb as the music"
echo "PASS"
