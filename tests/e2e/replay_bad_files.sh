#!/usr/bin/env bash
# Damaged and hostile journals: each gets one line on standard error naming the file and what
# is wrong where, exit status 2, nothing on standard output and no window; 100 MB of noise is
# refused without reading it into memory.
set -u
source "$(dirname "$0")/lib.sh"

dir="$E2E_TMP/bad"
mkdir -p "$dir"
printf 'starzap-journal 2\n0 start\n' >"$dir/version"
printf 'starzap-journal 1\n0 start\n100 ticks\n200 ti' >"$dir/truncated"
printf 'starzap-journal 1\n0 start\n99999999999999 ticks\n' >"$dir/time"
printf 'starzap-journal 1\n0 start\n10 key 70000 0\n' >"$dir/code"
printf 'starzap-journal 1\n0 start\n10 ticks\n5 ticks\n' >"$dir/backwards"
head -c 100000000 /dev/urandom >"$dir/noise"
{ echo 'starzap-journal 1'; head -c 100000000 /dev/zero | tr '\0' '7'; } >"$dir/long-line"
mkfifo "$dir/fifo"
mkdir "$dir/folder"

check() {  # file, what the error line must hold after the file's name
  local file="$dir/$1" expect="$2" out err status
  out=$("$E2E_PYTHON" - "$STARZAP_BIN" "$file" "$E2E_TMP/err" <<'PY'
import resource, subprocess, sys
with open(sys.argv[3], "w") as err:
    status = subprocess.run([sys.argv[1], "--replay", sys.argv[2], "--headless"],
                            stdout=subprocess.PIPE, stderr=err, timeout=30).returncode
peak_kb = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss
print(status, peak_kb)
PY
  ) || e2e_fail "$1: the replay did not finish"
  read -r status peak_kb <<<"$out"
  err=$(cat "$E2E_TMP/err")
  [ "$status" -eq 2 ] || e2e_fail "$1: exit status $status, not 2"
  [ "$(wc -l <"$E2E_TMP/err")" -eq 1 ] || e2e_fail "$1: not one line: $err"
  case "$err" in
    "starzap: $file: $expect"*) ;;
    *) e2e_fail "$1: '$err' does not say '$expect'" ;;
  esac
  [ "$peak_kb" -lt 65536 ] || e2e_fail "$1: took $peak_kb KB"
}

check version 'line 1: not a journal of this version'
check truncated 'line 4: no line break at the end: the file is cut short'
check time "line 3: the time '99999999999999' is not a whole number"
check code "line 3: 'key' wants a whole number from 0 to 255, not '70000'"
check backwards 'line 4: the time 5 goes back before 10'
check noise 'line 1: '
check long-line 'line 2: longer than 200 characters'
check fifo 'not a regular file'
check folder 'not a regular file'
check missing 'cannot be read: No such file or directory'
echo "PASS: ten damaged journals refused with one line and status 2"
