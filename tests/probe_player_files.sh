#!/usr/bin/env bash
# Starts the real game once for each kind of damaged scores file, a full disk, a read-only
# folder, no home at all and hostile files in the settings folder (pad mappings that are a FIFO
# or 200 MB, a settings value with a terminal's escape sequence, a window far beyond the
# screen); plays a game to its box (Space held: lost by misses), closes it, and prints a table:
# the exit status, what the game said, what became of the old file, and whether the game
# entered a table. Runs as the user "nobody" where a case needs one that cannot read
# everything (root can), and mounts a tmpfs where it is root. A second table shows the folders
# and files themselves: modes under umask 000 and 077, a linked settings file, a link planted
# as a lock, locks held by another user, standard output closed. Then the answers to --scores
# and --replay that cannot be written or read.
#
# Then the kept games: files planted in games/ (the player's own, a games/ that is a link,
# journals dated years ahead, a damaged table beside the games it names), one or two games
# played, and a last table: which planted files stayed, whether the game just played is
# kept, and what --replay-last and --replay-best play. A row that breaks what
# docs/player-files.md promises says FAULT, and the script then ends with status 1.
#
#   STARZAP_BIN=build/app/starzap tests/probe_player_files.sh
set -uo pipefail
cd "$(dirname "$0")/.."

export STARZAP_BIN=${STARZAP_BIN:-build/app/starzap}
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

# The folders and files themselves: their modes under the umasks players run with, a settings
# file linked into a dotfiles folder, a link planted as a lock, locks held by another user,
# and standard output and error closed. Each case starts the game in a fresh home, clicks
# Music, loses the game and closes its box, then tells what stands on the disk.

# Plays one game so, started by the command that follows the folder and the home; sets
# STATUS and FIRST (how long the first frame took, when the game could say it).
play_switch() {
  local dir=$1 home=$2 game window start
  shift 2
  start=$(date +%s%N)
  (cd "$dir" && HOME="$home" STARZAP_FIRST_FRAME_STAMP=1 exec "$@") >"$dir/out" 2>"$dir/err" &
  game=$!
  FIRST="none"
  for _ in $(seq 300); do
    if grep -q first-frame-realtime-ns "$dir/err" 2>/dev/null; then
      FIRST="$(((($(date +%s%N) - start) / 100000000)))"
      FIRST="$((FIRST / 10)).$((FIRST % 10)) s"
      break
    fi
    sleep 0.05
  done
  window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$game" 2>/dev/null | head -n 1)
  xdotool windowfocus "$window" 2>/dev/null
  xdotool mousemove --window "$window" 20 160 click 1 mousemove 600 400
  sleep 1.5
  xdotool keydown space; sleep 3; xdotool keyup space
  sleep 0.5
  xdotool key Return
  for _ in $(seq 100); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$game" 2>/dev/null; then
    kill -KILL "$game"
    STATUS=hung
  else
    wait "$game"
    STATUS=$?
  fi
}

# The modes of what the game made, as "NAME MODE".
modes() {
  local home=$1 path
  for path in .local .local/share .local/share/starzap .local/share/starzap/games \
    .local/share/starzap/scores .config .config/starzap .config/starzap/settings.conf; do
    [ -e "$home/$path" ] && printf '%s %s, ' "${path##*/}" "$(stat -c %a "$home/$path")"
  done
  printf 'journal %s' "$(stat -c %a "$home"/.local/share/starzap/games/*.journal 2>/dev/null | head -n 1)"
}

# Whether the user "nobody" can take the lock (only root can ask).
others_lock() {
  [ "$(id -u)" -eq 0 ] || { echo "not asked (not root)"; return; }
  chmod 755 "$1" "$1/home"
  if setpriv --reuid=nobody --regid=nogroup --clear-groups flock -n -x "$2" true 2>/dev/null; then
    echo "nobody TAKES $(basename "$2")"
  else
    echo "nobody cannot take $(basename "$2")"
  fi
}

printf '\n| case | exit | first frame | the game said (standard error) | on the disk |\n|---|---|---|---|---|\n'
for kind in umask-000 umask-077 linked-settings dangling-lock locks-held-by-another closed-output; do
  dir="$E2E_TMP/files-$kind"
  home="$dir/home"
  config="$home/.config/starzap"
  data="$home/.local/share/starzap"
  mkdir -p "$home"
  run=("$STARZAP_BIN")
  holders=()
  case $kind in
    umask-000) run=(bash -c 'umask 000; exec "$0"' "$STARZAP_BIN") ;;
    umask-077) run=(bash -c 'umask 077; exec "$0"' "$STARZAP_BIN") ;;
    linked-settings)
      mkdir -p "$config" "$home/dotfiles"
      printf 'starzap-settings 1\nmusic = on\n' >"$home/dotfiles/starzap.conf"
      chmod 600 "$home/dotfiles/starzap.conf"
      ln -s ../../dotfiles/starzap.conf "$config/settings.conf" ;;
    dangling-lock)
      mkdir -p "$data" "$dir/outside"
      ln -s "$dir/outside/planted" "$data/scores.lock" ;;
    locks-held-by-another)
      # Folders and locks as an older game left them: open to all.
      mkdir -p "$config" "$data"
      chmod 755 "$home" "$home/.config" "$config" "$home/.local" "$home/.local/share" "$data"
      printf '%s' "$good_table" >"$data/scores"
      for lock in "$config/settings.conf.lock" "$data/scores.lock"; do
        touch "$lock"
        chmod 644 "$lock"
        # A read descriptor is all flock needs; the holder is the process that locked, so
        # that stopping it lets go.
        hold='exec 9<"$0" && flock -x 9 && exec sleep 300'
        if [ "$(id -u)" -eq 0 ]; then
          setpriv --reuid=nobody --regid=nogroup --clear-groups \
            bash -c "$hold" "$lock" >/dev/null 2>&1 &
        else
          bash -c "$hold" "$lock" >/dev/null 2>&1 &
        fi
        holders+=($!)
      done
      sleep 0.5 ;;
    closed-output)
      mkdir -p "$config"
      printf 'starzap-settings 1\nmusic = maybe\n' >"$config/settings.conf"
      run=(bash -c 'exec 1>&- 2>&-; exec "$0"' "$STARZAP_BIN") ;;
  esac
  scores_took=""
  if [ "$kind" = locks-held-by-another ]; then
    start=$(date +%s)
    HOME="$home" timeout 20 "$STARZAP_BIN" --scores >/dev/null 2>&1
    scores_took="--scores: exit $? after $(($(date +%s) - start)) s; "
  fi
  play_switch "$dir" "$home" "${run[@]}"
  [ ${#holders[@]} -eq 0 ] || kill "${holders[@]}" 2>/dev/null
  said=$(grep -v -e first-frame -e '^CRITICAL' "$dir/err" | sed -e "s|$home|~|g" -e 's/|/\\|/g' |
    tr '\n' ' ')
  case $kind in
    umask-*) disk="$(modes "$home"); $(others_lock "$dir" "$config/settings.conf.lock")" ;;
    linked-settings)
      [ -L "$config/settings.conf" ] && disk="settings.conf still a link" ||
        disk="settings.conf NO LONGER A LINK"
      disk="$disk, its target $(stat -c %a "$home/dotfiles/starzap.conf"),"
      disk="$disk $(grep '^music' "$home/dotfiles/starzap.conf")" ;;
    dangling-lock)
      [ -e "$dir/outside/planted" ] && disk="the link's target CREATED" ||
        disk="nothing created outside"
      disk="$disk; $(cat "$data/scores" 2>/dev/null | grep -c '^-\?[0-9]') game(s) in the table" ;;
    locks-held-by-another)
      disk="$scores_took$(grep -c '^-\?[0-9]' "$data/scores") game(s) in the table" ;;
    closed-output)
      journal=$(ls "$data"/games/*.journal 2>/dev/null | tail -n 1)
      disk="$(cat "$journal" 2>/dev/null | grep -ac 'starzap:') notice lines in the journal; "
      HOME="$home" "$STARZAP_BIN" --replay-last --headless >/dev/null 2>&1 &&
        disk="$disk--replay-last --headless replays it" || disk="$disk--replay-last --headless FAILS" ;;
  esac
  echo "| $kind | $STATUS | $FIRST | ${said:0:300} | $disk |"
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
[ "$faults" -eq 0 ] || { echo "FAULT in $faults kept-games case(s)"; exit 1; }
