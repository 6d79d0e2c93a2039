// Times a program's start from outside, on the X server it runs on, as a player sees it:
//   first_frame_probe PROGRAM [ARGUMENT...]
// starts the program and prints "MAP_MS DAMAGE_MS": from its exec to the moment its first
// top-level window is on the screen (mapped, and its window manager's frame too), and to the
// first damage of that window's contents (its first painted frame). Then asks it to go
// (SIGTERM) and waits for it. Exits 1 if no frame came within 20 s.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <ctime>
#include <set>

namespace {

std::int64_t NowNs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<std::int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// Whether the window is the program's, by the process id its toolkit sets on it at once.
bool OwnedBy(Display* display, Window window, pid_t pid) {
  const Atom net_wm_pid = XInternAtom(display, "_NET_WM_PID", False);
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  bool owned = false;
  if (XGetWindowProperty(display, window, net_wm_pid, 0, 1, False, XA_CARDINAL, &type, &format,
                         &count, &after, &data) == Success &&
      data && count == 1 && format == 32) {
    owned = static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data)) == pid;
  }
  if (data) XFree(data);
  return owned;
}

bool Viewable(Display* display, Window window) {
  XWindowAttributes attributes{};
  return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

// Starts the program; gives its pid and, through the pipe, the moment just before its exec.
pid_t Start(char** argv, std::int64_t& exec_at) {
  int stamp[2];
  if (pipe(stamp) != 0) return -1;
  const pid_t pid = fork();
  if (pid == 0) {
    close(stamp[0]);
    const std::int64_t now = NowNs();
    if (write(stamp[1], &now, sizeof now) != sizeof now) _exit(127);
    close(stamp[1]);
    execvp(argv[0], argv);
    _exit(127);
  }
  close(stamp[1]);
  if (pid < 0 || read(stamp[0], &exec_at, sizeof exec_at) != sizeof exec_at) exec_at = NowNs();
  close(stamp[0]);
  return pid;
}

void Stop(pid_t pid) {
  kill(pid, SIGTERM);
  for (int waited_ms = 0; waited_ms < 3000; waited_ms += 10) {
    if (waitpid(pid, nullptr, WNOHANG) == pid) return;
    usleep(10000);
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: first_frame_probe PROGRAM [ARGUMENT...]\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  int damage_event = 0, damage_error = 0;
  if (!display || !XDamageQueryExtension(display, &damage_event, &damage_error)) {
    std::fprintf(stderr, "first_frame_probe: no display, or one without DAMAGE\n");
    return 1;
  }
  const Window root = DefaultRootWindow(display);
  XSelectInput(display, root, SubstructureNotifyMask);
  XSync(display, False);

  std::int64_t exec_at = 0;
  const pid_t pid = Start(argv + 1, exec_at);
  if (pid < 0) return 1;
  std::set<Window> watched;  // every top-level window made since, the program's among them
  std::int64_t mapped_at = 0, damaged_at = 0;
  const std::int64_t give_up = exec_at + 20000000000LL;
  while (!damaged_at && NowNs() < give_up) {
    while (XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      const std::int64_t at = NowNs();
      if (event.type == CreateNotify && event.xcreatewindow.parent == root) {
        const Window window = event.xcreatewindow.window;
        watched.insert(window);
        XSelectInput(display, window, StructureNotifyMask);
        XDamageCreate(display, window, XDamageReportNonEmpty);
      } else if (event.type == MapNotify && !mapped_at) {
        // The window itself, or the frame a window manager put it in.
        for (const Window window : watched) {
          if (Viewable(display, window) && OwnedBy(display, window, pid)) mapped_at = at;
        }
      } else if (event.type == damage_event + XDamageNotify && !damaged_at) {
        const auto& notify = reinterpret_cast<const XDamageNotifyEvent&>(event);
        if (watched.count(notify.drawable) && Viewable(display, notify.drawable) &&
            OwnedBy(display, notify.drawable, pid)) {
          damaged_at = at;
          if (!mapped_at) mapped_at = at;
        }
      }
    }
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    poll(&connection, 1, 100);
  }
  Stop(pid);
  XCloseDisplay(display);
  if (!damaged_at) {
    std::fprintf(stderr, "first_frame_probe: %s showed no frame within 20 s\n", argv[1]);
    return 1;
  }
  std::printf("%.1f %.1f\n", static_cast<double>(mapped_at - exec_at) / 1e6,
              static_cast<double>(damaged_at - exec_at) / 1e6);
  return 0;
}
