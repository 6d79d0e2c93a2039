// The X11 calls, each through the one check that the window is on X11.
#include "platform/x11.h"

#include <SDL_syswm.h>
#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xresource.h>
#include <X11/Xutil.h>
#include <X11/extensions/shape.h>
#include <poll.h>

#include <algorithm>

namespace platform::x11 {
namespace {

// Reaches the X server through the connection and window id SDL already holds. A function given an
// SDL window first turns it into Handles, and an empty result ends it before any X request. Xlib
// buffers requests, so functions that change something end with XFlush; SetClassHint doesn't, and
// its request leaves with a later flush. Resource and ExposedArea need no connection: one parses
// text of the kind ResourceString returns, the other compares a message with an id from WindowId.
struct Handles {
  Display* display;
  ::Window window;
};

std::optional<Handles> HandlesOf(SDL_Window* window) {
  SDL_SysWMinfo info;
  // SDL reads this version to know which layout of the struct the caller has, so it must be filled
  // in before the query.
  SDL_VERSION(&info.version);
  // The subsystem is tested last because only a successful query sets it, and info.x11 may be read
  // only when it says X11.
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
    return std::nullopt;
  }
  return Handles{info.info.x11.display, info.info.x11.window};
}

// _NET_WM_ICON: for each size its width, its height, then one ARGB value a pixel, row by row;
// format 32 properties travel as longs.
std::vector<long> NetWmIcon(const std::vector<SDL_Surface*>& icons) {
  // A 16x16 and a 32x32 icon give 2 + 256 + 2 + 1024 = 1284 values.
  std::vector<long> data;
  for (SDL_Surface* icon : icons) {
    data.push_back(icon->w);
    data.push_back(icon->h);
    for (int y = 0; y < icon->h; ++y) {
      // The pitch counts bytes and may exceed 4 * w, so the row is found on a byte pointer before
      // the cast to pixels.
      const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(icon->pixels) +
                                                        y * icon->pitch);
      data.insert(data.end(), row, row + icon->w);
    }
  }
  return data;
}

// Whether a window manager keeps the desktop's conventions on this display: it names its own
// window on the root one.
bool WindowManagerRuns(const Handles& x) {
  // True means look up only: None says no client has ever created this atom, so no manager can
  // have set the property.
  const Atom check = XInternAtom(x.display, "_NET_SUPPORTING_WM_CHECK", True);
  if (check == None) return false;
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  // Success alone isn't enough: a missing property or one of another type also returns Success,
  // but with a count of 0.
  const bool named =
      XGetWindowProperty(x.display, DefaultRootWindow(x.display), check, 0, 1, False, XA_WINDOW,
                         &type, &format, &count, &after, &data) == Success &&
      count == 1;
  // The buffer can exist even when count is 0, so freeing it depends on the pointer and not on the
  // result.
  if (data) XFree(data);
  return named;
}

}  // namespace

bool SetClassHint(SDL_Window* window, const char* name_and_class) {
  const auto x = HandlesOf(window);
  if (!x) return false;
  // The struct wants plain char pointers, but XSetClassHint only reads them.
  XClassHint hint{const_cast<char*>(name_and_class), const_cast<char*>(name_and_class)};
  XSetClassHint(x->display, x->window, &hint);
  return true;
}

bool SetIcons(SDL_Window* window, const std::vector<SDL_Surface*>& icons) {
  const auto x = HandlesOf(window);
  if (!x) return false;
  const std::vector<long> data = NetWmIcon(icons);
  // The length is the number of values, not bytes, and replacing drops the whole earlier set of
  // icons.
  XChangeProperty(x->display, x->window, XInternAtom(x->display, "_NET_WM_ICON", False),
                  XA_CARDINAL, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(data.data()),
                  static_cast<int>(data.size()));
  XFlush(x->display);
  return true;
}

std::optional<std::string> ResourceString(SDL_Window* window) {
  const auto x = HandlesOf(window);
  if (!x) return std::nullopt;
  const char* resources = XResourceManagerString(x->display);
  // Having no resources gives an empty string, so that nullopt keeps the one meaning "not on X11".
  // Xlib owns its string; the result is a copy.
  return resources ? resources : "";
}

std::optional<std::string> Resource(const std::string& resources, const char* name,
                                    const char* class_name) {
  XrmInitialize();
  XrmDatabase database = XrmGetStringDatabase(resources.c_str());
  if (!database) return std::nullopt;
  char* type = nullptr;
  XrmValue value{};
  std::optional<std::string> found;
  // For "Xft.dpi: 96" and the name "Xft.dpi" this finds "96". The value points into the database,
  // so it must be copied before the database is destroyed.
  if (XrmGetResource(database, name, class_name, &type, &value) && value.addr) {
    found.emplace(value.addr);
  }
  XrmDestroyDatabase(database);
  return found;
}

std::optional<AutoRepeat> KeyboardAutoRepeat(SDL_Window* window) {
  const auto x = HandlesOf(window);
  if (!x) return std::nullopt;
  unsigned delay_ms = 0, interval_ms = 0;
  // Fails where the server lacks the keyboard extension. An interval of 40 ms means 25 repeats a
  // second.
  if (!XkbGetAutoRepeatRate(x->display, XkbUseCoreKbd, &delay_ms, &interval_ms)) {
    return std::nullopt;
  }
  return AutoRepeat{delay_ms, interval_ms};
}

std::optional<SDL_Point> PointerOnScreen(SDL_Window* window) {
  const auto x = HandlesOf(window);
  if (!x) return std::nullopt;
  ::Window root = 0, child = 0;
  SDL_Point at{0, 0};
  int window_x = 0, window_y = 0;
  unsigned int buttons = 0;
  // False when the pointer is on another X screen than this root window. The remaining outputs go
  // unused, but Xlib writes to all of them.
  if (!XQueryPointer(x->display, DefaultRootWindow(x->display), &root, &child, &at.x, &at.y,
                     &window_x, &window_y, &buttons)) {
    return std::nullopt;
  }
  return at;
}

bool SetInputRegion(SDL_Window* window, const std::vector<scene::PixelRect>& areas) {
  const auto x = HandlesOf(window);
  int event_base = 0, error_base = 0;
  // x is tested first, since the extension query already needs its display.
  if (!x || !XShapeQueryExtension(x->display, &event_base, &error_base)) return false;
  std::vector<XRectangle> rectangles;
  for (const scene::PixelRect& area : areas) {
    // X rectangles have 16-bit fields. A negative size is raised to 0 first, as -1 would turn into
    // a width of 65535.
    rectangles.push_back({static_cast<short>(area.x), static_cast<short>(area.y),
                          static_cast<unsigned short>(std::max(area.w, 0)),
                          static_cast<unsigned short>(std::max(area.h, 0))});
  }
  // ShapeSet replaces the previous region, so no areas at all leaves a window that takes no
  // pointer input. Unsorted lets the areas come in any order and overlap.
  XShapeCombineRectangles(x->display, x->window, ShapeInput, 0, 0, rectangles.data(),
                          static_cast<int>(rectangles.size()), ShapeSet, Unsorted);
  XFlush(x->display);
  return true;
}

bool ClearInputRegion(SDL_Window* window) {
  const auto x = HandlesOf(window);
  int event_base = 0, error_base = 0;
  if (!x || !XShapeQueryExtension(x->display, &event_base, &error_base)) return false;
  // No mask: the input region is the whole window.
  XShapeCombineMask(x->display, x->window, ShapeInput, 0, 0, None, ShapeSet);
  XFlush(x->display);
  return true;
}

std::optional<bool> WaitForInput(SDL_Window* window, std::optional<std::int64_t> timeout_ns) {
  const auto x = HandlesOf(window);
  if (!x) return std::nullopt;
  // SDL's own wait pumps the connection two more times around its poll, and its timeout is in
  // whole milliseconds; ppoll on the connection wakes to the microsecond.
  if (XEventsQueued(x->display, QueuedAfterFlush) > 0) return true;
  // Polling must follow the queue check above: events Xlib has already read no longer make the
  // socket readable, and a poll alone could sleep on them. That check also sends buffered requests
  // the awaited input may depend on.
  pollfd connection{ConnectionNumber(x->display), POLLIN, 0};
  timespec timeout{};
  if (timeout_ns) {
    // 2500000000 ns splits into 2 s and 500000000 ns; ppoll takes no nanosecond part of a full
    // second or more. A timeout of 0 only looks and returns.
    timeout.tv_sec = static_cast<time_t>(*timeout_ns / 1000000000);
    timeout.tv_nsec = static_cast<long>(*timeout_ns % 1000000000);
  }
  // A null timeout waits without limit. A signal ends the wait with -1, so false can come before
  // the time is up.
  return ppoll(&connection, 1, timeout_ns ? &timeout : nullptr, nullptr) > 0;
}

bool SetFullScreen(SDL_Window* window, bool full_screen) {
  const auto x = HandlesOf(window);
  if (!x) return false;
  const Atom state = XInternAtom(x->display, "_NET_WM_STATE", False);
  Atom full = XInternAtom(x->display, "_NET_WM_STATE_FULLSCREEN", False);
  XWindowAttributes attributes{};
  XGetWindowAttributes(x->display, x->window, &attributes);
  // Only an unmapped window takes the property path; one that is mapped under an unmapped parent
  // counts as mapped here.
  if (attributes.map_state == IsUnmapped) {
    // The window manager reads it as the window is mapped.
    if (full_screen) {
      // Atom is as wide as a long, which format 32 requires. Replacing or deleting the property
      // also drops any other state listed in it.
      XChangeProperty(x->display, x->window, state, XA_ATOM, 32, PropModeReplace,
                      reinterpret_cast<const unsigned char*>(&full), 1);
    } else {
      XDeleteProperty(x->display, x->window, state);
    }
  } else {
    // Zeroed so that data.l[2], the place for a second state to change, stays empty.
    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = x->window;
    request.xclient.message_type = state;
    request.xclient.format = 32;
    request.xclient.data.l[0] = full_screen ? 1 : 0;  // _NET_WM_STATE_ADD or _REMOVE
    request.xclient.data.l[1] = static_cast<long>(full);
    request.xclient.data.l[3] = 1;  // from an application
    // Sent to the root window with these masks, the message reaches the window manager, which
    // listens there; the window itself doesn't get it.
    XSendEvent(x->display, DefaultRootWindow(x->display), False,
               SubstructureNotifyMask | SubstructureRedirectMask, &request);
  }
  XFlush(x->display);
  return true;
}

bool RequestMap(SDL_Window* window) {
  const auto x = HandlesOf(window);
  // With none, the server maps the window at once: there is nothing to draw beside.
  if (!x || !WindowManagerRuns(*x)) return false;
  // The manager intercepts this request, so the window may still be unmapped when true is
  // returned.
  XMapRaised(x->display, x->window);
  XFlush(x->display);
  return true;
}

bool Withdraw(SDL_Window* window) {
  const auto x = HandlesOf(window);
  if (!x) return false;
  // Besides unmapping, this sends the root window an unmap notice, so that the manager also lets
  // go of a minimized window, which is unmapped already.
  XWithdrawWindow(x->display, x->window, DefaultScreen(x->display));
  XFlush(x->display);
  return true;
}

std::intptr_t WindowId(SDL_Window* window) {
  const auto x = HandlesOf(window);
  // 0 is no valid X window id, so it can stand for "none".
  return x ? static_cast<std::intptr_t>(x->window) : 0;
}

std::optional<scene::PixelRect> ExposedArea(const SDL_SysWMmsg& message, std::intptr_t window_id) {
  if (message.subsystem != SDL_SYSWM_X11) return std::nullopt;
  const XEvent& event = message.msg.x11.event;
  // The id is the one WindowId gave. One uncovering can bring several Expose events, and each
  // yields just its own rectangle, in window pixels.
  if (event.type != Expose || event.xexpose.window != static_cast<::Window>(window_id)) {
    return std::nullopt;
  }
  return scene::PixelRect{event.xexpose.x, event.xexpose.y, event.xexpose.width,
                          event.xexpose.height};
}

}  // namespace platform::x11
