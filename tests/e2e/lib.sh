# Helpers for end-to-end tests of the real program: a private X server, the game started in
# an empty folder, screenshots, pixel checks, keys and clicks. Source it from a test script;
# STARZAP_BIN names the program to test.
#
#   source "$(dirname "$0")/lib.sh"
#   e2e_start_x [WxH [D]]  # Xvfb at 1024x768x24 (or WxHxD) on a display of its own; stopped on exit
#   e2e_set_dpi 192        # the desktop's Xft.dpi, as xrdb sets it; before the game starts
#   e2e_start_wm           # optional: openbox on it
#   e2e_start_game [dir [option...]]  # the game, working in an empty temp dir (or dir)
#   e2e_wait_window        # until the game's window is mapped; sets E2E_WX, E2E_WY
#   e2e_wait_first_frame   # until the first frame is on screen (STARZAP_FIRST_FRAME_STAMP=1)
#   e2e_wait_for SECONDS WHAT COMMAND...   # until COMMAND succeeds, or fail after SECONDS
#   e2e_screenshot shot.png
#   e2e_pixel shot.png X Y           -> "R G B"
#   e2e_count shot.png X Y W H expr  -> how many pixels of the region satisfy expr (on r g b)
#   e2e_watch_start SECONDS X Y W H expr MIN; ...; e2e_watch_result
#                                    # catches a flash: the most pixels of a screen region
#                                    # that satisfied expr at once (stops at MIN)
#   e2e_box_rows shot.png            -> the game-over box's frame, then its rows of text
#   e2e_caption_mask X Y W H         -> the caption text's pixels in a window region
#   e2e_await_caption other|same MASK WHAT X Y W H   # until the caption changes / is back
#   e2e_switch NAME X Y W H          # clicks a menu switch and waits for its caption to change
#   e2e_no_autorepeat                # one key-down per press, however long the key is down
#   e2e_key Escape; e2e_keydown space; e2e_keyup space; e2e_click X Y
#   e2e_click_menu pause             # one of the yellow commands, by the names in E2E_MENU
#   e2e_close_window                 # WM_DELETE_WINDOW, as a desktop's close button sends
#   e2e_wait_exit [seconds]          # sets E2E_STATUS: the game's exit status (124: still running)
#
# A failing test keeps its screenshots and logs in a folder named in its failure message,
# under E2E_FAILURE_DIR (ctest sets it to a folder of the build tree).

set -u

[ -n "${STARZAP_BIN:-}" ] || { echo "FAIL: STARZAP_BIN is not set" >&2; exit 1; }
STARZAP_BIN=$(realpath "$STARZAP_BIN")

E2E_TMP=$(mktemp -d "${TMPDIR:-/tmp}/starzap-e2e.XXXXXX")
E2E_FAILURE_DIR=${E2E_FAILURE_DIR:-${TMPDIR:-/tmp}/starzap-e2e-failures}
E2E_XVFB_PID=""
E2E_WM_PID=""
E2E_GAME_PID=""
E2E_WINDOW=""
E2E_WATCH_PID=""
E2E_WX=0
E2E_WY=0
E2E_PYTHON=/usr/bin/python3
[ -x "$E2E_PYTHON" ] || E2E_PYTHON=python3
E2E_SCREEN="$(dirname "${BASH_SOURCE[0]}")/screen.py"
export DISPLAY=""
# No session bus, as on a machine with no desktop session, and one that refuses at once: with no
# address at all D-Bus forks a helper from the game's start-up to launch a bus, and in the
# sanitized build that child deadlocked once in some 350 starts, leaving the game waiting.
export DBUS_SESSION_BUS_ADDRESS="unix:path=$E2E_TMP/no-session-bus"
# A home of its own: the game keeps its scores, games and settings there, never in the real one.
export HOME="$E2E_TMP/home"
unset XDG_DATA_HOME XDG_CONFIG_HOME
mkdir -p "$HOME"

# Where a click hits each menu command, in window pixels.
declare -A E2E_MENU=(
  [pause]="20 136" [music]="20 160" [effects]="20 184" [planets]="20 208"
  [see-through]="20 240" [mouse-mode]="20 276" [minimize]="20 312" [exit]="10 336"
)

e2e_now_ms() { echo $(($(date +%s%N) / 1000000)); }

# Fails the test, keeping a last screenshot, the ones taken so far and the logs. Also fine
# inside $(...): $$ is the test's own shell there too, so every piece lands in one folder.
e2e_fail() {
  local keep
  keep="$E2E_FAILURE_DIR/$(basename "$0" .sh)-$(date +%Y%m%d-%H%M%S)-$$"
  mkdir -p "$keep"
  if [ -n "$DISPLAY" ]; then import -window root "$keep/at-failure.png" 2>/dev/null; fi
  cp "$E2E_TMP"/*.png "$E2E_TMP"/*.log "$E2E_TMP"/game.* "$keep"/ 2>/dev/null
  echo "FAIL: $* (screenshots and logs kept in $keep)" >&2
  exit 1
}

e2e_cleanup() {
  local pid
  for pid in "$E2E_GAME_PID" "$E2E_WM_PID" "$E2E_XVFB_PID"; do
    if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
      kill "$pid" 2>/dev/null
      wait "$pid" 2>/dev/null
    fi
  done
  rm -rf "$E2E_TMP"
}
trap e2e_cleanup EXIT

# Runs a command every 50 ms until it succeeds; fails the test once SECONDS of wall-clock time
# have gone by, so a slow machine waits longer in steps but never past the bound.
e2e_wait_for() {
  local seconds=$1 what=$2
  shift 2
  local deadline=$(($(e2e_now_ms) + seconds * 1000))
  until "$@"; do
    [ "$(e2e_now_ms)" -lt "$deadline" ] || e2e_fail "waited $seconds s in vain for: $what"
    sleep 0.05
  done
}

e2e_x_answers() {
  [ -s "$E2E_TMP/display" ] || return 1
  export DISPLAY=":$(head -n 1 "$E2E_TMP/display")"
  xdpyinfo >/dev/null 2>&1
}

e2e_x_running() {
  kill -0 "$E2E_XVFB_PID" 2>/dev/null || e2e_fail "Xvfb did not start: $(cat "$E2E_TMP/xvfb.log")"
  e2e_x_answers
}

# Starts Xvfb on a display number it picks itself (so tests running side by side never share
# one) and waits until it answers. -noreset: otherwise the server resets when its last client
# leaves, and the probe here is its first client; a game connecting during the reset fails.
e2e_start_x() {
  Xvfb -displayfd 3 -noreset -screen 0 "${1:-1024x768}x${2:-24}" -nolisten tcp \
    3>"$E2E_TMP/display" >"$E2E_TMP/xvfb.log" 2>&1 &
  E2E_XVFB_PID=$!
  e2e_wait_for 10 "Xvfb to answer" e2e_x_running
}

e2e_wm_running() {
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

# Publishes the desktop's resolution as desktops do when the user scales: Xft.dpi in the
# RESOURCE_MANAGER property of the root window (what xrdb writes).
e2e_set_dpi() {
  "$E2E_PYTHON" - "$1" <<'PY' || e2e_fail "could not set Xft.dpi"
import ctypes, sys
x11 = ctypes.CDLL("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XChangeProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_ulong,
                                ctypes.c_int, ctypes.c_int, ctypes.c_char_p, ctypes.c_int]
x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
XA_RESOURCE_MANAGER, XA_STRING, PROP_MODE_REPLACE = 23, 31, 0
display = x11.XOpenDisplay(None)
if not display:
    sys.exit(1)
resources = b"Xft.dpi:\t" + sys.argv[1].encode() + b"\n"
x11.XChangeProperty(display, x11.XDefaultRootWindow(display), XA_RESOURCE_MANAGER, XA_STRING, 8,
                    PROP_MODE_REPLACE, resources, len(resources))
x11.XCloseDisplay(display)
PY
}

# Starts openbox on the private display and waits until it manages the screen.
e2e_start_wm() {
  openbox --sm-disable >"$E2E_TMP/openbox.log" 2>&1 &
  E2E_WM_PID=$!
  e2e_wait_for 10 "openbox to manage the screen" e2e_wm_running
}

# Starts the game in the background, working in an empty temp dir unless a dir is given, with
# the options that follow.
e2e_start_game() {
  local dir="${1:-$E2E_TMP/work}"
  mkdir -p "$dir"
  (cd "$dir" && exec "$STARZAP_BIN" "${@:2}") >"$E2E_TMP/game.out" 2>"$E2E_TMP/game.err" &
  E2E_GAME_PID=$!
}

e2e_game_running() {
  kill -0 "$E2E_GAME_PID" 2>/dev/null || e2e_fail "the game exited early: $(e2e_game_stderr)"
}

e2e_window_mapped() {
  e2e_game_running
  E2E_WINDOW=$(xdotool search --onlyvisible --pid "$E2E_GAME_PID" 2>/dev/null | head -n 1)
  [ -n "$E2E_WINDOW" ]
}

# Waits until the game's window is mapped and remembers its id and its place on the screen.
e2e_wait_window() {
  e2e_wait_for 40 "the game's window" e2e_window_mapped
  local X=0 Y=0
  eval "$(xdotool getwindowgeometry --shell "$E2E_WINDOW" | grep -E '^(X|Y)=')"
  E2E_WX=$X E2E_WY=$Y
}

# The game's standard error so far.
e2e_game_stderr() { cat "$E2E_TMP/game.err"; }

e2e_first_frame_drawn() {
  e2e_game_running
  grep -q '^first-frame-realtime-ns ' "$E2E_TMP/game.err" 2>/dev/null
}

# Waits until the game has pushed its first frame to the screen. Needs the game started with
# STARZAP_FIRST_FRAME_STAMP=1 in its environment.
e2e_wait_first_frame() {
  e2e_wait_for 15 "the game's first frame" e2e_first_frame_drawn
}

e2e_screenshot() {
  import -window root "$1" || e2e_fail "screenshot failed"
}

# Prints the colour of one pixel as "R G B" (0..255 each).
e2e_pixel() {
  convert "$1" -crop "1x1+$2+$3" -depth 8 txt:- | tail -n 1 |
    sed -E 's/.*\(([0-9]+),([0-9]+),([0-9]+).*/\1 \2 \3/'
}

# Counts the pixels of a region (x y w h) for which a condition on r, g, b (0..255) holds,
# written with && and || as in C, e.g.
#   e2e_count shot.png 0 128 90 213 'r > 200 && g > 200 && b < 80'
e2e_count() {
  convert "$1" -crop "${4}x${5}+${2}+${3}" +repage -depth 8 rgb:- |
    "$E2E_PYTHON" -c '
import sys
test = eval("lambda r, g, b: " + sys.argv[1].replace("&&", " and ").replace("||", " or "))
data = sys.stdin.buffer.read()
print(sum(1 for i in range(0, len(data) - 2, 3) if test(data[i], data[i + 1], data[i + 2])))
' "$6"
}

# The bounding box "x0 y0 x1 y1" (inclusive, in the picture) of the pixels of a region for
# which a condition on r, g, b holds, as in e2e_count; "none" when there is none.
e2e_bbox() {
  convert "$1" -crop "${4}x${5}+${2}+${3}" +repage -depth 8 rgb:- |
    "$E2E_PYTHON" -c '
import sys
x, y, w = int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4])
test = eval("lambda r, g, b: " + sys.argv[1].replace("&&", " and ").replace("||", " or "))
data = sys.stdin.buffer.read()
hits = [(i // 3 % w, i // 3 // w) for i in range(0, len(data) - 2, 3)
        if test(data[i], data[i + 1], data[i + 2])]
if not hits:
    print("none")
else:
    xs, ys = [p[0] for p in hits], [p[1] for p in hits]
    print(x + min(xs), y + min(ys), x + max(xs), y + max(ys))
' "$6" "$2" "$3" "$4"
}

# The text of a green caption (its colour's green LEVEL) in a region (x y w h) of a screenshot,
# as a string of 0 and 1: 1 where the text covers most of the pixel. Green minus red and green
# minus blue are the text's share alone, over black, a star or any grey passing behind.
e2e_green_text_mask() {
  convert "$1" -crop "${5}x${6}+${3}+${4}" +repage -depth 8 rgb:- | "$E2E_PYTHON" -c '
import sys
d, least = sys.stdin.buffer.read(), 0.6 * int(sys.argv[1])
print("".join("1" if d[i + 1] - d[i] > least and d[i + 1] - d[i + 2] > least else "0"
              for i in range(0, len(d) - 2, 3)))' "$2"
}

# How many pixels two masks differ in: a new text differs in many, the same one in none.
e2e_mask_diff() {
  "$E2E_PYTHON" -c 'import sys; a, b = sys.argv[1:3]
print(sum(x != y for x, y in zip(a, b)) + abs(len(a) - len(b)))' "$1" "$2"
}

# Whether the game-over box shows in a region (x y w h): its grey face and blue title bar.
e2e_box_showing() {
  local shot="$E2E_TMP/box.png" face title
  e2e_screenshot "$shot"
  face=$(e2e_count "$shot" "$@" 'r == 212 && g == 208 && b == 200')
  title=$(e2e_count "$shot" "$@" 'r == 10 && g == 36 && b == 106')
  [ "$face" -gt 2000 ] && [ "$title" -gt 300 ]
}

# The game-over box in a screenshot: its frame "X0 Y0 X1 Y1" (its grey face's extent) on the
# first line, then its text rows top down, one "Y0 Y1 X0 X1" a line (the extent of the dark
# pixels of each row of text), the OK button left out. Prints nothing if no box shows.
e2e_box_rows() {
  convert "$1" -depth 8 rgb:- | "$E2E_PYTHON" -c '
import sys
data, w = sys.stdin.buffer.read(), int(sys.argv[1])
h = len(data) // 3 // w
px = lambda x, y: data[3 * (y * w + x):3 * (y * w + x) + 3]
face = [(x, y) for y in range(0, h, 2) for x in range(0, w, 2) if px(x, y) == bytes((212, 208, 200))]
if not face:
    sys.exit(0)
x0, x1 = min(p[0] for p in face), max(p[0] for p in face)
y0, y1 = min(p[1] for p in face), max(p[1] for p in face)
print(x0, y0, x1, y1)
top = max(y for y in range(y0, y1) if px((x0 + x1) // 2, y) == bytes((10, 36, 106))) + 1
rows, band = [], None
for y in range(top, y1 + 1):
    dark = [x for x in range(x0 + 2, x1 - 1) if max(px(x, y)) < 110]
    # The button: its black outline is one long run.
    if len(dark) > 40 and dark[-1] - dark[0] + 1 == len(dark):
        break
    if dark and band:
        band = [band[0], y, min(band[2], dark[0]), max(band[3], dark[-1])]
    elif dark:
        band = [y, y, dark[0], dark[-1]]
    elif band:
        rows.append(band)
        band = None
for r in rows:
    print(*r)
' "$(identify -format %w "$1")"
}

# Reads a screen region (x y w h) straight from the X server over and over, in the background,
# until at least MIN of its pixels satisfy the condition (as for e2e_count) or SECONDS have gone
# by. Fast enough to catch what shows for a single 100-ms tick, which a screenshot tool may
# miss. Returns once it watches; e2e_watch_result then tells what it saw.
e2e_watch_start() {
  rm -f "$E2E_TMP/watching"
  "$E2E_PYTHON" "$E2E_SCREEN" watch "$@" "$E2E_TMP/watching" >"$E2E_TMP/watch.out" &
  E2E_WATCH_PID=$!
  e2e_wait_for 10 "the screen watcher to start" test -e "$E2E_TMP/watching"
}

# Waits for the watcher and prints the most matching pixels it saw at once.
e2e_watch_result() {
  wait "$E2E_WATCH_PID"
  cat "$E2E_TMP/watch.out"
}

# The caption text in a region of the window (x y w h), once nothing passes behind it, as a
# string of 0 and 1 (see screen.py).
e2e_caption_mask() {
  "$E2E_PYTHON" "$E2E_SCREEN" caption $(($1 + E2E_WX)) $(($2 + E2E_WY)) "$3" "$4"
}

# Waits until the caption in a region (x y w h) differs clearly from the mask given (other) or
# shows it again (same); fails after 15 s, saying what.
e2e_await_caption() {
  local mode=$1 before=$2 what=$3 diff
  diff=$("$E2E_PYTHON" "$E2E_SCREEN" await-caption "$mode" "$before" 15 \
    $(($4 + E2E_WX)) $(($5 + E2E_WY)) "$6" "$7") || e2e_fail "$what ($diff pixels differ)"
}

# Clicks a menu switch whose caption is in a region (x y w h) and waits until it changes.
e2e_switch() {
  local name=$1 before
  shift
  before=$(e2e_caption_mask "$@")
  e2e_click_menu "$name"
  e2e_await_caption other "$before" "$name: the caption did not change" "$@"
}

# Turns the X server's key auto-repeat off, so that a press gives exactly one key-down however
# late a busy machine lets the key go (a repeat starts after 660 ms).
e2e_no_autorepeat() {
  "$E2E_PYTHON" -c '
from Xlib import X, display
d = display.Display()
d.change_keyboard_control(auto_repeat_mode=X.AutoRepeatModeOff)
d.sync()'
}

e2e_key() { xdotool key --clearmodifiers "$@"; }
e2e_keydown() { xdotool keydown "$@"; }
e2e_keyup() { xdotool keyup "$@"; }

# Clicks the left button at a point of the screen.
e2e_click() {
  xdotool mousemove "$1" "$2" click 1
}

# Clicks a menu command, then moves the pointer off the menu again.
e2e_click_menu() {
  local x y
  read -r x y <<<"${E2E_MENU[$1]}"
  xdotool mousemove --window "$E2E_WINDOW" "$x" "$y" click 1 \
    mousemove $((E2E_WX + 600)) $((E2E_WY + 400))
}

# Asks the game's window to close as a desktop does: a WM_DELETE_WINDOW message, which needs
# no window manager (xdotool's windowclose would destroy the window instead).
e2e_close_window() {
  "$E2E_PYTHON" - "$E2E_WINDOW" <<'PY' || e2e_fail "could not close the window"
import ctypes, sys
x11 = ctypes.CDLL("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XInternAtom.restype = ctypes.c_ulong
x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
x11.XFlush.argtypes = [ctypes.c_void_p]
x11.XCloseDisplay.argtypes = [ctypes.c_void_p]

class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
                ("data", ctypes.c_long * 5), ("pad", ctypes.c_char * 96)]

display = x11.XOpenDisplay(None)
if not display:
    sys.exit(1)
window = int(sys.argv[1])
event = ClientMessage()
event.type = 33  # ClientMessage
event.window = window
event.message_type = x11.XInternAtom(display, b"WM_PROTOCOLS", 0)
event.format = 32
event.data[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
event.data[1] = 0  # CurrentTime
if not x11.XSendEvent(display, window, 0, 0, ctypes.byref(event)):
    sys.exit(1)
x11.XFlush(display)
x11.XCloseDisplay(display)
PY
}

# Waits for the game to end (default 10 s of wall-clock time) and sets E2E_STATUS to its exit
# status, 124 if it did not end. (Not for $(...): only this shell can wait for the game.)
E2E_STATUS=""
e2e_wait_exit() {
  local deadline=$(($(e2e_now_ms) + ${1:-10} * 1000))
  while kill -0 "$E2E_GAME_PID" 2>/dev/null; do
    if [ "$(e2e_now_ms)" -ge "$deadline" ]; then
      E2E_STATUS=124
      return
    fi
    sleep 0.05
  done
  E2E_STATUS=0
  wait "$E2E_GAME_PID" || E2E_STATUS=$?
  E2E_GAME_PID=""
}

# Sound the game plays through SDL's disk driver (SDL_AUDIODRIVER=disk) into the file $RAW,
# 16-bit stereo at 44.1 kHz. Waits count recorded sound rather than the wall clock, so that a
# busy machine only makes them longer.
E2E_SOUND_BYTES_PER_SECOND=$((44100 * 4))
e2e_sound_recorded() { stat -c %s "$RAW" 2>/dev/null || echo 0; }
# Where the recording has got to, on a whole stereo frame.
e2e_sound_mark() { echo $(($(e2e_sound_recorded) / 4 * 4)); }
# Prints "rms peak" of what was recorded since the mark $1.
e2e_sound_level_since() {
  local from=$1 to
  to=$(e2e_sound_mark)
  [ "$to" -gt "$from" ] || e2e_fail "nothing recorded since byte $from"
  tail -c +$((from + 1)) "$RAW" | head -c $((to - from)) |
    sox -t raw -r 44100 -e signed -b 16 -c 2 - -n stat 2>&1 |
    awk '/^RMS +amplitude/ { rms = $3 } /^Maximum amplitude/ { peak = $3 } END { print rms, peak }'
}
# True once $2 seconds of sound are recorded after the mark $1.
e2e_sound_recorded_since() {
  local bytes
  bytes=$(awk -v s="$2" -v b="$E2E_SOUND_BYTES_PER_SECOND" 'BEGIN { print int(s * b) }')
  [ "$(e2e_sound_mark)" -ge $(($1 + bytes)) ]
}
# Prints "rms peak" of the next $1 seconds of recorded sound.
e2e_listen() {
  local from
  from=$(e2e_sound_mark)
  e2e_wait_for $((${1%.*} + 15)) "$1 s of sound to be recorded" e2e_sound_recorded_since "$from" "$1"
  e2e_sound_level_since "$from"
}

# The virtual test pad (the game built with it, reading commands on descriptor 7): sends one
# command and waits until the game's pump has taken it.
E2E_PAD_ACKS=0
e2e_pad() {
  echo "$*" >&7
  E2E_PAD_ACKS=$((E2E_PAD_ACKS + 1))
  local tries
  for tries in $(seq 200); do
    [ "$(grep -c '^virtual-pad: ' "$E2E_TMP/game.err")" -ge "$E2E_PAD_ACKS" ] && return 0
    sleep 0.02
  done
  e2e_fail "the virtual pad did not do: $*"
}

# Starts the virtual-pad build of the game (STARZAP_BIN) with its pad plugged in; e2e_pad
# then plays it.
e2e_start_with_pad() {
  [ -n "$STARZAP_BIN" ] || e2e_fail "STARZAP_VIRTUAL_PAD_BIN is not set"
  mkfifo "$E2E_TMP/pad"
  export STARZAP_VIRTUAL_PAD="$E2E_TMP/pad"
  e2e_start_x
  e2e_start_game
  e2e_wait_window
  # SDL passes a pad's presses only to a program with the keyboard focus.
  xdotool windowfocus "$E2E_WINDOW" 2>/dev/null
  exec 7<>"$E2E_TMP/pad"
  sleep 1
  e2e_pad plug
  sleep 0.3
}

# Gives the keyboard focus to no window at all, as switching to another program takes it.
e2e_drop_focus() {
  "$E2E_PYTHON" -c 'from Xlib import X, display
d = display.Display(); d.set_input_focus(X.NONE, X.RevertToNone, X.CurrentTime); d.sync()'
}

# Width, height and the title bar's height (the frame's top extent) of the game's window.
e2e_window_geometry() {
  local W=0 H=0 top
  eval "$(xdotool getwindowgeometry --shell "$E2E_WINDOW" | grep -E '^(WIDTH|HEIGHT)=' |
    sed 's/WIDTH/W/; s/HEIGHT/H/')"
  top=$(xprop -id "$E2E_WINDOW" _NET_FRAME_EXTENTS 2>/dev/null | sed -nE 's/.*= [0-9]+, [0-9]+, ([0-9]+),.*/\1/p')
  echo "$W $H ${top:-0}"
}
