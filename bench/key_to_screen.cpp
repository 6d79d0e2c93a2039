// Measures the game from outside, as a player feels it, on the X server it runs on:
//   key_to_screen keys WINDOW COUNT  presses the arrows with XTest at random moments and times
//                                    each press until damage shows the ship in its new place;
//   key_to_screen pace WINDOW        waits, with no input, until the game-over box is drawn,
//                                    and prints the wall-clock time of that (CLOCK_REALTIME).
// WINDOW is the game's X window id. Times are taken when the damage event arrives here, so
// they include the server's and this program's share, as a player's eye would.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>
#include <poll.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

std::int64_t NowNs(clockid_t clock = CLOCK_MONOTONIC) {
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<std::int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

struct Rect {
  int x, y, w, h;
  bool Overlaps(const Rect& o) const {
    return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h;
  }
};

class Probe {
 public:
  Probe(Display* display, Window window) : display_(display), window_(window) {
    int error_base = 0;
    if (!XDamageQueryExtension(display_, &damage_event_, &error_base)) {
      std::fprintf(stderr, "key_to_screen: the X server has no DAMAGE extension\n");
      std::exit(1);
    }
    XWindowAttributes attributes{};
    XGetWindowAttributes(display_, window_, &attributes);
    width_ = attributes.width;
    height_ = attributes.height;
    damage_ = XDamageCreate(display_, window_, XDamageReportRawRectangles);
    XSync(display_, False);
  }

  int Width() const { return width_; }
  int Height() const { return height_; }

  // Waits up to timeout_ns for the next damage rectangle; gives it with its arrival time.
  std::optional<std::pair<Rect, std::int64_t>> NextDamage(std::int64_t timeout_ns) {
    const std::int64_t until = NowNs() + timeout_ns;
    while (true) {
      while (XPending(display_) > 0) {
        XEvent event;
        XNextEvent(display_, &event);
        if (event.type != damage_event_ + XDamageNotify) continue;
        const auto& notify = reinterpret_cast<const XDamageNotifyEvent&>(event);
        const std::int64_t at = NowNs();
        return std::pair{Rect{notify.area.x, notify.area.y, notify.area.width, notify.area.height},
                         at};
      }
      const std::int64_t left = until - NowNs();
      if (left <= 0) return std::nullopt;
      pollfd connection{ConnectionNumber(display_), POLLIN, 0};
      const timespec wait{static_cast<time_t>(left / 1000000000),
                          static_cast<long>(left % 1000000000)};
      ppoll(&connection, 1, &wait, nullptr);
    }
  }

  void Drain() {
    XSync(display_, False);
    while (NextDamage(0)) {
    }
  }

  // The counts of pixels of the given colour in the area.
  int CountColour(const Rect& area, unsigned long rgb) {
    XImage* image =
        XGetImage(display_, window_, area.x, area.y, area.w, area.h, AllPlanes, ZPixmap);
    if (!image) return 0;
    int count = 0;
    for (int y = 0; y < area.h; ++y) {
      for (int x = 0; x < area.w; ++x) {
        if ((XGetPixel(image, x, y) & 0xFFFFFF) == rgb) ++count;
      }
    }
    XDestroyImage(image);
    return count;
  }

  // The mean column of the ship's bright green pixels in the bottom band; nothing: not seen.
  // The ship's greens are tinted (red and blue above 40); the planets' pure-green figures that
  // drift through the band are not, and would drag the mean along with them.
  std::optional<double> ShipColumn(const Rect& band) {
    XImage* image =
        XGetImage(display_, window_, band.x, band.y, band.w, band.h, AllPlanes, ZPixmap);
    if (!image) return std::nullopt;
    double sum = 0;
    int count = 0;
    for (int y = 0; y < band.h; ++y) {
      for (int x = 0; x < band.w; ++x) {
        const unsigned long pixel = XGetPixel(image, x, y);
        const int r = (pixel >> 16) & 0xFF, g = (pixel >> 8) & 0xFF, b = pixel & 0xFF;
        if (g > 160 && r > 40 && r < 110 && b > 40 && b < 110) {
          sum += x;
          ++count;
        }
      }
    }
    XDestroyImage(image);
    if (count < 50) return std::nullopt;
    return sum / count;
  }

 private:
  Display* display_;
  Window window_;
  int damage_event_ = 0;
  Damage damage_ = 0;
  int width_ = 0, height_ = 0;
};

double Percentile(std::vector<double> values, double p) {
  std::sort(values.begin(), values.end());
  const double rank = p * static_cast<double>(values.size() - 1);
  const std::size_t below = static_cast<std::size_t>(rank);
  const std::size_t above = std::min(below + 1, values.size() - 1);
  return values[below] + (values[above] - values[below]) * (rank - static_cast<double>(below));
}

// Left and right are the keys (X keysyms) that move the ship.
int Keys(Display* display, Probe& probe, int presses, KeySym left_key, KeySym right_key) {
  // The ship stands on the bottom edge; this band holds it and little else.
  const Rect band{0, probe.Height() - 90, probe.Width(), 90};
  const KeyCode left = XKeysymToKeycode(display, left_key);
  const KeyCode right = XKeysymToKeycode(display, right_key);
  std::mt19937 random(20261213);
  std::uniform_int_distribution<int> pause_ms(120, 420);
  std::vector<double> latencies_ms;
  int unseen = 0;
  for (int i = 0; i < presses; ++i) {
    const timespec pause{0, pause_ms(random) * 1000000L};
    nanosleep(&pause, nullptr);
    probe.Drain();
    const std::optional<double> before = probe.ShipColumn(band);
    if (!before) {
      std::fprintf(stderr, "key_to_screen: the ship is not in sight\n");
      return 1;
    }
    // Alternating keeps the ship between two places, clear of both limits.
    const KeyCode key = i % 2 == 0 ? left : right;
    const std::int64_t pressed = NowNs();
    XTestFakeKeyEvent(display, key, True, CurrentTime);
    XFlush(display);
    std::optional<double> latency;
    while (!latency) {
      const auto damage = probe.NextDamage(300000000 - (NowNs() - pressed));
      if (!damage) break;
      if (!damage->first.Overlaps(band)) continue;
      const std::optional<double> after = probe.ShipColumn(band);
      if (after && std::abs(*after - *before) > 5) {
        latency = static_cast<double>(damage->second - pressed) / 1e6;
      }
    }
    XTestFakeKeyEvent(display, key, False, CurrentTime);
    XFlush(display);
    if (latency) {
      latencies_ms.push_back(*latency);
    } else {
      ++unseen;
    }
  }
  if (latencies_ms.empty()) {
    std::fprintf(stderr, "key_to_screen: no press moved the ship\n");
    return 1;
  }
  std::printf(
      "key to screen over %zu presses (%d unseen): min %.2f ms, median %.2f, p90 %.2f, "
      "p99 %.2f, max %.2f\n",
      latencies_ms.size(), unseen, Percentile(latencies_ms, 0), Percentile(latencies_ms, 0.5),
      Percentile(latencies_ms, 0.9), Percentile(latencies_ms, 0.99), Percentile(latencies_ms, 1.0));
  return unseen == 0 ? 0 : 1;
}

int Pace(Probe& probe) {
  // The box's face colour; nothing else in the game is this grey.
  constexpr unsigned long kBoxFace = (212ul << 16) | (208ul << 8) | 200ul;
  while (true) {
    const auto damage = probe.NextDamage(120000000000LL);
    if (!damage) {
      std::fprintf(stderr, "key_to_screen: no game-over box within two minutes\n");
      return 1;
    }
    const Rect& area = damage->first;
    if (area.w < 150 || area.h < 60) continue;
    if (probe.CountColour(area, kBoxFace) * 4 > area.w * area.h) {
      // Back-dated by the time the check took: the box was drawn when the damage arrived.
      const std::int64_t realtime = NowNs(CLOCK_REALTIME) - (NowNs() - damage->second);
      std::printf("game-over-box-realtime-ns %lld\n", static_cast<long long>(realtime));
      return 0;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: key_to_screen keys WINDOW COUNT [LEFT RIGHT] | pace WINDOW\n");
    return 2;
  }
  const std::string mode = argv[1];
  const Window window = std::strtoul(argv[2], nullptr, 0);
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "key_to_screen: cannot open the display\n");
    return 1;
  }
  Probe probe(display, window);
  int status = 2;
  if (mode == "keys" && argc == 4) {
    status = Keys(display, probe, std::atoi(argv[3]), XK_Left, XK_Right);
  } else if (mode == "keys" && argc == 6) {
    status = Keys(display, probe, std::atoi(argv[3]), XStringToKeysym(argv[4]),
                  XStringToKeysym(argv[5]));
  }
  if (mode == "pace") status = Pace(probe);
  XCloseDisplay(display);
  return status;
}
