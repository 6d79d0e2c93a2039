#!/usr/bin/env bash
# Starts the real game once for each kind of damaged scores file, a full disk, a read-only
# folder, no home at all and hostile files in the settings folder (pad mappings that are a FIFO
# or 200 MB, a settings value with a terminal's escape sequence, a window far beyond the
# screen); plays a game to its box (Space held: lost by misses), closes it, and prints a table:
# the exit status, what the game said, what became of the old file, and whether the game
# entered a table. Then the answers to --scores and --replay that cannot be written or read. Runs as the user "nobody" where a case needs one that
# cannot read everything (root can), and mounts a tmpfs where it is root.
#
#   STARZAP_BIN=build/platform/starzap tests/probe_player_files.sh
set -uo pipefail
cd "$(dirname "$0")/.."

export STARZAP_BIN=${STARZAP_BIN:-build/platform/starzap}
source tests/e2e/lib.sh
# The user "nobody" works in a folder under this.
chmod 755 "$E2E_TMP"
cleanup() {
  local m
  for m in "$E2E_TMP"/*/home/.local/share/starzap; do umount "$m" 2>/dev/null; done
  e2e_cleanup
}
trap cleanup EXIT
e2e_start_x
export SDL_AUDIODRIVER=dummy

good_table='starzap-scores 1
230 25 20 45 2026-12-13T21:40:05Z 61300 - Not so Newbie anymore...
'

# Puts the case's scores file (or folder) in place under $2 (the data folder).
make_case() {
  local kind=$1 data=$2
  mkdir -p "$data"
  case $kind in
    random) head -c 4000 /dev/urandom >"$data/scores" ;;
    cut) printf '%s0 0 0 0 2026-12-13T21:4' "$good_table" >"$data/scores" ;;
    version) printf 'starzap-scores 9\n' >"$data/scores" ;;
    absurd) printf 'starzap-scores 1\n99999999999 1 0 1 2026-12-13T21:40:05Z 1 - x\n' >"$data/scores" ;;
    line-1mb) { echo 'starzap-scores 1'; head -c 1048576 /dev/zero | tr '\0' 7; echo; } >"$data/scores" ;;
    100mb) echo 'starzap-scores 1' >"$data/scores"; truncate -s 100M "$data/scores" ;;
    folder) mkdir -p "$data/scores/inside" ;;
    fifo) mkfifo "$data/scores" ;;
    unreadable) printf '%s' "$good_table" >"$data/scores"; chmod 000 "$data/scores" ;;
    full-disk)
      mount -t tmpfs -o size=64k tmpfs "$data" || return 1
      printf '%s' "$good_table" >"$data/scores"
      head -c 1M /dev/zero >"$data/filler" 2>/dev/null || true ;;
    read-only)
      mount -t tmpfs -o size=64k tmpfs "$data" || return 1
      printf '%s' "$good_table" >"$data/scores"
      mount -o remount,ro "$data" ;;
    sound) printf '%s' "$good_table" >"$data/scores" ;;
    pads-fifo | pads-200mb | settings-escape | window-huge)
      printf '%s' "$good_table" >"$data/scores"
      local config=${data%/.local/share/starzap}/.config/starzap
      mkdir -p "$config"
      case $kind in
        pads-fifo) mkfifo "$config/gamecontrollerdb.txt" ;;
        pads-200mb) head -c 200M >"$config/gamecontrollerdb.txt" \
          < <(yes '03000000de280000ff11000001000000,Pad,a:b0,start:b7,platform:Linux,') ;;
        settings-escape) printf 'starzap-settings 1\nkey_fire = \033]2;X\a\n' >"$config/settings.conf" ;;
        window-huge)
          printf 'starzap-settings 1\nfull_screen = off\nwindow_size = 16384x16384\n' >"$config/settings.conf" ;;
      esac ;;
  esac
}

# Plays one game to its box and closes it; prints the exit status.
play() {
  local dir=$1 user=$2 home=$3 game window status
  if [ "$user" = nobody ]; then
    chown -R nobody "$dir"
    (cd "$dir" && exec setpriv --reuid=nobody --regid=nogroup --clear-groups \
      env HOME="$home" STARZAP_FIRST_FRAME_STAMP=1 "$STARZAP_BIN") >"$dir/out" 2>"$dir/err" &
  elif [ "$home" = none ]; then
    (cd "$dir" && exec env -u HOME STARZAP_FIRST_FRAME_STAMP=1 "$STARZAP_BIN") >"$dir/out" 2>"$dir/err" &
  else
    (cd "$dir" && HOME="$home" STARZAP_FIRST_FRAME_STAMP=1 exec "$STARZAP_BIN") >"$dir/out" 2>"$dir/err" &
  fi
  game=$!
  for _ in $(seq 300); do grep -q first-frame-realtime-ns "$dir/err" 2>/dev/null && break; sleep 0.05; done
  window=$(xdotool search --sync --pid "$game" 2>/dev/null | head -n 1)
  [ -n "$window" ] || window=$(xdotool search --sync --name Form1 | head -n 1)
  xdotool windowfocus "$window" 2>/dev/null
  xdotool keydown space; sleep 3; xdotool keyup space
  sleep 0.5
  xdotool key Return
  for _ in $(seq 100); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$game" 2>/dev/null; then
    kill -KILL "$game"
    echo hung
    return
  fi
  wait "$game"
  echo $?
}

printf '| case | exit | the game said (standard error) | the old file | table after |\n|---|---|---|---|---|\n'
for kind in random cut version absurd line-1mb 100mb folder fifo unreadable full-disk read-only sound \
  no-home pads-fifo pads-200mb settings-escape window-huge; do
  dir="$E2E_TMP/$kind"
  home="$dir/home"
  data="$home/.local/share/starzap"
  mkdir -p "$home"
  user=root
  [ "$kind" = unreadable ] && [ "$(id -u)" -eq 0 ] && user=nobody
  if [ "$kind" != no-home ]; then
    make_case "$kind" "$data" || { echo "| $kind | skipped: cannot mount a tmpfs | | | |"; continue; }
    before=$(ls -la "$data/scores" 2>/dev/null | awk '{print $1, $5}')
    [ -f "$data/scores" ] && [ -r "$data/scores" ] && sum=$(md5sum <"$data/scores")
    [ "$kind" = unreadable ] && sum=$(md5sum <"$data/scores" 2>/dev/null)
  fi
  status=$(play "$dir" "$user" "$([ "$kind" = no-home ] && echo none || echo "$home")")
  said=$(grep -v -e first-frame -e '^CRITICAL' "$dir/err" | sed -e "s|$home|~|g" -e 's/|/\\|/g' |
    tr '\n' ' ')
  old="-"
  table="-"
  if [ "$kind" != no-home ]; then
    aside=$(ls -d "$data"/scores.damaged-* 2>/dev/null | head -n 1)
    if [ -n "$aside" ]; then
      if [ -f "$aside" ] && [ -n "${sum:-}" ]; then
        [ "$(md5sum <"$aside")" = "$sum" ] && old="kept aside whole as $(basename "$aside")" ||
          old="kept aside CHANGED"
      else
        old="kept aside as $(basename "$aside") ($(stat -c %F "$aside"))"
      fi
    elif [ -n "${sum:-}" ] && [ -f "$data/scores" ]; then
      if [ "$(md5sum <"$data/scores")" = "$sum" ]; then
        old="intact, byte for byte"
      elif grep -q '^230 ' "$data/scores"; then
        old="rewritten with its game kept"
      else
        old="rewritten, ITS GAME LOST"
      fi
    fi
    if [ -f "$data/scores" ] && [ -r "$data/scores" ]; then
      table="$(grep -c '^-\?[0-9]' "$data/scores") game(s): $(grep '^-\?[0-9]' "$data/scores" | awk '{print $1}' | tr '\n' ' ')"
    fi
  fi
  echo "| $kind | $status | ${said:0:300} | $old | $table |"
  sum=""
done

# Runs the program with its standard output to $1; prints the exit status (hung: killed after
# 10 s) and what it said.
answer() {
  local status=0
  timeout -s KILL 10 "$STARZAP_BIN" "${@:2}" >"$1" 2>"$E2E_TMP/answer.err" || status=$?
  [ "$status" = 137 ] && status=hung
  echo "$status|$(sed 's/|/\\|/g' "$E2E_TMP/answer.err" | tr '\n' ' ')"
}
mkfifo "$E2E_TMP/journal-fifo"
printf '\n| command | exit | the game said (standard error) |\n|---|---|---|\n'
IFS='|' read -r status said <<<"$(answer /dev/full --scores)"
echo "| --scores >/dev/full | $status | $said |"
IFS='|' read -r status said <<<"$(answer /dev/null --replay "$E2E_TMP/journal-fifo")"
echo "| --replay FIFO | $status | ${said//$E2E_TMP/\$TMP} |"
