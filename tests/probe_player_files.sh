#!/usr/bin/env bash
# Starts the real game once for each kind of damaged scores file, a full disk, a read-only
# folder and no home at all; plays a game to its box (Space held: lost by misses), closes it,
# and prints a table: the exit status, what the game said, what became of the old file, and
# whether the game entered a table. Runs as the user "nobody" where a case needs one that
# cannot read everything (root can), and mounts a tmpfs where it is root.
#
# Then the kept games: files planted in games/ (the player's own, a games/ that is a link,
# journals dated years ahead, a damaged table beside the games it names), one or two games
# played, and a second table: which planted files stayed, whether the game just played is
# kept, and what --replay-last and --replay-best play. A row that breaks what
# docs/player-files.md promises says FAULT, and the script then ends with status 1.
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
for kind in random cut version absurd line-1mb 100mb folder fifo unreadable full-disk read-only sound no-home; do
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

# The kept games. Each case plants files under the data folder $1 and prints the paths (one a
# line) that must all still be there after its games.
journal_of() { printf 'starzap-journal 1\n'; }
plant_games() {
  local kind=$1 data=$2 games=$2/games name i
  mkdir -p "$games"
  case $kind in
    players-files)
      for name in 2019-best my_best run01 run02 run03 run04 run05 run06 run07 run08 run09 run10; do
        echo mine >"$games/$name.journal"
        echo "$games/$name.journal"
      done ;;
    linked-folder)
      rmdir "$games"
      mkdir -p "$data/runs"
      ln -s runs "$games"
      for i in $(seq -w 1 15); do
        echo mine >"$data/runs/run$i.journal"
        echo "$data/runs/run$i.journal"
      done ;;
    future-dated)
      for i in $(seq 0 9); do
        journal_of >"$games/2099010$i-000000-1.journal"
        echo "$games/2099010$i-000000-1.journal"
      done ;;
    damaged-line-crlf | damaged-line-32-days)
      # A table of three games, each with its journal, and ten later games, all recorded. The
      # journals are a first line alone, so --replay-best names the best one and refuses it.
      printf 'starzap-games-played 1\n' >"$data/games-played"
      for i in 1 2 3; do
        journal_of >"$games/2025120$i-100000-7.journal"
        echo "2025120$i-100000-7.journal" >>"$data/games-played"
        echo "$games/2025120$i-100000-7.journal"
      done
      for i in $(seq 10 19); do
        journal_of >"$games/202612$i-100000-7.journal"
        echo "202612$i-100000-7.journal" >>"$data/games-played"
      done
      local length=61300 crlf=""
      [ "$kind" = damaged-line-32-days ] && length=2764804405
      [ "$kind" = damaged-line-crlf ] && crlf=$'\r'
      printf 'starzap-scores 1\n500 50 0 50 2025-12-01T10:05:00Z 61300 20251201-100000-7.journal n00b\n300 30 0 30 2025-12-02T10:05:00Z %s 20251202-100000-7.journal n00b\n100 10 0 10 2025-12-03T10:05:00Z 61300 20251203-100000-7.journal n00b%s\n' \
        "$length" "$crlf" >"$data/scores" ;;
  esac
}

# What a kept-game option plays: "it" (the game just played), "another game", or what went wrong.
replays() {
  local option=$1 home=$2 played=$3 report
  report=$(HOME="$home" "$STARZAP_BIN" "$option" --headless 2>&1) || {
    report=$(sed -e "s|$home|~|g" -e 's/|/\\|/g' <<<"$report" | tr '\n' ' ')
    echo "${report:0:120}"
    return
  }
  if [ -n "$played" ] && [ "$report" = "$(HOME="$home" "$STARZAP_BIN" --replay "$played" --headless 2>&1)" ]; then
    echo it
  else
    echo "another game"
  fi
}

faults=0
printf '\n| kept games | exit | the game said (standard error) | planted files that stayed | the game just played | --replay-last | --replay-best |\n|---|---|---|---|---|---|---|\n'
for kind in players-files linked-folder future-dated damaged-line-crlf damaged-line-32-days; do
  dir="$E2E_TMP/games-$kind"
  home="$dir/home"
  data="$home/.local/share/starzap"
  mkdir -p "$data"
  mapfile -t planted < <(plant_games "$kind" "$data")
  before=$(find -L "$data/games" -type f | sort)
  status=$(play "$dir" root "$home")
  # The damaged tables are met again at the next start.
  case $kind in damaged-*)
    cp "$dir/err" "$dir/err-first"
    status="$status, $(play "$dir" root "$home")"
    cat "$dir/err" >>"$dir/err-first"
    mv "$dir/err-first" "$dir/err" ;;
  esac
  said=$(grep -v -e first-frame -e '^CRITICAL' "$dir/err" | sed -e "s|$home|~|g" -e 's/|/\\|/g' |
    tr '\n' ' ')
  stayed=0
  for path in "${planted[@]}"; do [ -e "$path" ] && stayed=$((stayed + 1)); done
  # The newest journal that was not planted is the last game played.
  played=$(comm -13 <(echo "$before") <(find -L "$data/games" -type f | sort) | tail -n 1)
  [ -n "$played" ] && kept="kept" || kept="GONE"
  last=$(replays --replay-last "$home" "$played")
  best=$(replays --replay-best "$home" "$played")
  verdict=""
  [ "$stayed" -eq "${#planted[@]}" ] || verdict="$verdict FAULT: planted files removed."
  [ "$kept" = kept ] || verdict="$verdict FAULT: the game just played is gone."
  [ "$last" = it ] || verdict="$verdict FAULT: --replay-last does not play the game just played."
  [ -n "$verdict" ] && faults=$((faults + 1))
  echo "| $kind | $status | ${said:0:300} | $stayed of ${#planted[@]} | $kept | $last | $best |$verdict"
done
[ "$faults" -eq 0 ] || { echo "FAULT in $faults kept-games case(s)"; exit 1; }
