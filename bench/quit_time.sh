#!/usr/bin/env bash
# Measures how long the real program takes to leave, under Xvfb: for each way of leaving
# (Escape, the desktop's close, SIGTERM, SIGHUP), RUNS starts with the player's files (a home
# of its own) and RUNS without (no home: nothing is kept), taking turns; each is timed from the
# request to the window's unmapping and from there to the process's end. The sound driver is
# whatever SDL_AUDIODRIVER says (try disk, alsa on a machine without a card, dummy). BUSY=2
# keeps two busy loops running throughout, WM=openbox puts a window manager on the display.
#
#   RUNS=5 WAYS="escape close term hup" BUSY=2 WM=openbox bench/quit_time.sh
set -euo pipefail
cd "$(dirname "$0")/.."

export STARZAP_BIN=${STARZAP_BIN:-build/app/starzap}
runs=${RUNS:-5}
ways=${WAYS:-escape close term hup}
source tests/e2e/lib.sh
e2e_start_x
if [ "${WM:-}" = openbox ]; then e2e_start_wm; fi
busy=()
stop_busy() { [ ${#busy[@]} -eq 0 ] || kill "${busy[@]}" 2>/dev/null || true; }
trap 'stop_busy; e2e_cleanup' EXIT
for _ in $(seq "${BUSY:-0}"); do
  bash -c 'while :; do :; done' &
  busy+=($!)
done
echo "load: $(cut -d' ' -f1-3 /proc/loadavg); busy loops: ${BUSY:-0}; window manager: ${WM:-none}"

"$E2E_PYTHON" - "$STARZAP_BIN" "$runs" "$E2E_TMP" $ways <<'PY'
import os, select, signal, subprocess, sys, time
from Xlib import X, XK, display, error, protocol
from Xlib.ext import xtest

binary, runs, work, ways = sys.argv[1], int(sys.argv[2]), sys.argv[3], sys.argv[4:]
d = display.Display()
WM_PROTOCOLS = d.intern_atom("WM_PROTOCOLS")
WM_DELETE = d.intern_atom("WM_DELETE_WINDOW")
NET_WM_PID = d.intern_atom("_NET_WM_PID")

def game_window(pid):
    # On the root, or in the frame a window manager put it in.
    for top in d.screen().root.query_tree().children:
        try:
            for child in [top] + list(top.query_tree().children):
                prop = child.get_full_property(NET_WM_PID, X.AnyPropertyType)
                if prop and prop.value[0] == pid and child.get_attributes().map_state == X.IsViewable:
                    return child
        except error.BadWindow:
            pass  # gone while being looked at
    return None

def one_run(way, files):
    err = open(os.path.join(work, "stderr"), "w+")
    env = dict(os.environ, STARZAP_FIRST_FRAME_STAMP="1")
    if not files:
        for name in ("HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME"):
            env.pop(name, None)
    game = subprocess.Popen([binary], cwd=work, env=env, stderr=err, stdout=subprocess.DEVNULL)
    deadline = time.monotonic() + 15
    window = None
    while time.monotonic() < deadline:
        window = window or game_window(game.pid)
        err.seek(0)
        if window and "first-frame-realtime-ns" in err.read():
            break
        time.sleep(0.02)
    else:
        game.kill(); game.wait()
        return None
    time.sleep(0.5)  # a little play: the sound has started, if it will
    window.change_attributes(event_mask=X.StructureNotifyMask)
    d.sync()
    asked = time.monotonic()
    if way == "escape":
        window.set_input_focus(X.RevertToParent, X.CurrentTime)
        d.sync()
        asked = time.monotonic()
        escape = d.keysym_to_keycode(XK.string_to_keysym("Escape"))
        xtest.fake_input(d, X.KeyPress, escape)
        xtest.fake_input(d, X.KeyRelease, escape)
        d.flush()
    elif way == "close":
        event = protocol.event.ClientMessage(window=window, client_type=WM_PROTOCOLS,
                                             data=(32, [WM_DELETE, X.CurrentTime, 0, 0, 0]))
        window.send_event(event)
        d.flush()
    else:
        os.kill(game.pid, signal.SIGTERM if way == "term" else signal.SIGHUP)
    gone = ended = None
    while time.monotonic() < asked + 15 and ended is None:
        while d.pending_events():
            e = d.next_event()
            if gone is None and e.type in (X.UnmapNotify, X.DestroyNotify):
                gone = time.monotonic()
        if game.poll() is not None:
            ended = time.monotonic()
            break
        select.select([d.fileno()], [], [], 0.001)
    if ended is None:
        game.kill()
    game.wait()
    if gone is None:
        gone = ended
    return ((gone - asked) * 1000 if gone else None,
            (ended - gone) * 1000 if ended and gone else None, game.returncode)

def fmt(ms):
    return "-" if ms is None else "%.0f" % ms

print("driver: %s; %d runs per way" % (os.environ.get("SDL_AUDIODRIVER", "(SDL's choice)"), runs))
print("%-7s %-6s %-30s %-34s %s" % ("way", "files", "asked -> window gone (ms)",
                                    "window gone -> process gone (ms)", "exit codes"))
for way in ways:
    results = {True: [], False: []}
    for _ in range(runs):
        for files in (True, False):
            results[files].append(one_run(way, files))
    for files in (True, False):
        ok = [r for r in results[files] if r]
        print("%-7s %-6s %-30s %-34s %s" % (way, "with" if files else "none",
                                            " ".join(fmt(r[0]) for r in ok),
                                            " ".join(fmt(r[1]) for r in ok),
                                            " ".join(str(r[2]) for r in ok)))
        if len(ok) < len(results[files]):
            print("        %d runs never showed a first frame" % (len(results[files]) - len(ok)))
PY
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
