#!/usr/bin/env bash
# Starts the real program once for each kind of bad sound file under each of the three sound
# names, fires a few shots, presses Escape, and prints a table of what the game did: whether
# it still answered, its exit status, and what it said about the file. Runs as the user "nobody"
# where a case needs one that cannot read everything (root can).
#
#   STARZAP_BIN=build/app/starzap tests/probe_sound_files.sh
set -uo pipefail
cd "$(dirname "$0")/.."

export STARZAP_BIN=${STARZAP_BIN:-build/app/starzap}
source tests/e2e/lib.sh
assets=$(dirname "$STARZAP_BIN")/assets
# The user "nobody" works in folders under these.
chmod 755 "$E2E_TMP"
chmod 777 "$HOME"
e2e_start_x

# Puts the bad file of one kind in place as $2 in folder $3.
make_case() {
  local kind=$1 name=$2 dir=$3
  case $kind in
    missing) ;;
    empty) : >"$dir/$name" ;;
    truncated) head -c 1000 "$assets/$name" >"$dir/$name" ;;
    random) head -c 100000 /dev/urandom >"$dir/$name" ;;
    other-format) cp "$assets/icon.png" "$dir/$name" ;;
    100MB) head -c $((100 << 20)) /dev/zero >"$dir/$name" ;;
    directory) mkdir "$dir/$name" ;;
    fifo) mkfifo "$dir/$name" ;;
    unreadable) head -c 1000 "$assets/$name" >"$dir/$name" && chmod 000 "$dir/$name" ;;
    symlink-loop) ln -s "$name" "$dir/$name" ;;
    zero-channels | one-hz) python3 tests/e2e/hostile_sounds.py "$kind" "$dir/$name" ;;
    flac-bomb) python3 tests/e2e/hostile_sounds.py flac-bomb "$dir/$name" 1000000 ;;
  esac
}

run_as() {
  if [ "$1" = unreadable ] && [ "$(id -u)" = 0 ]; then
    setpriv --reuid=nobody --regid=nogroup --clear-groups -- "${@:2}"
  else
    "${@:2}"
  fi
}

echo "| file | case | answered keys | exit status | what the game said (standard error) |"
echo "|---|---|---|---|---|"
for name in gm.zunt zp.zunt bm.zunt; do
  for kind in missing empty truncated random other-format 100MB directory fifo unreadable \
    symlink-loop zero-channels one-hz flac-bomb; do
    dir="$E2E_TMP/$name-$kind"
    mkdir -p "$dir" && chmod 777 "$dir"
    make_case "$kind" "$name" "$dir"
    (cd "$dir" && SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$dir/out.raw" \
      STARZAP_FIRST_FRAME_STAMP=1 run_as "$kind" "$STARZAP_BIN" 2>"$dir/err" >/dev/null) &
    game=$!
    for _ in $(seq 200); do grep -q first-frame "$dir/err" 2>/dev/null && break; sleep 0.05; done
    window=$(xdotool search --onlyvisible --name '^Form1$' 2>/dev/null | tail -n 1)
    [ -n "$window" ] && xdotool windowfocus "$window" 2>/dev/null
    for _ in 1 2 3; do
      xdotool keydown space; sleep 0.15; xdotool keyup space; sleep 0.15
    done
    xdotool key Escape
    answered=no
    for _ in $(seq 100); do
      kill -0 "$game" 2>/dev/null || { answered=yes; break; }
      sleep 0.05
    done
    if [ $answered = no ]; then
      # What the game was doing, for the table: the state of each of its threads.
      pid=$(pgrep -P "$game" -x starzap || echo "$game")
      answered="no: $(cat /proc/"$pid"/task/*/stat 2>/dev/null | awk '{ printf "%s%s ", $2, $3 }')"
      kill -9 "$pid" "$game" 2>/dev/null
    fi
    wait "$game"
    status=$?
    said=$(grep -v -e first-frame -e "^CRITICAL:" "$dir/err" | sed 's/^starzap: //' | paste -sd';' | sed 's/|/\\|/g')
    echo "| $name | $kind | $answered | $status | ${said:-nothing (plays)} |"
    rm -rf "$dir"
  done
done
