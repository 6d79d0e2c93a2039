// The 37 event handlers of the window, one slot each. The game fills them in; an empty one does
// nothing when its event comes.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace events {

class Program;
struct MenuCommand;  // events/menu.h

using Handler = void (*)(Program&);
using KeyHandler = void (*)(Program&, std::int16_t key_code, std::int16_t shift);
using MouseHandler = void (*)(Program&, std::int16_t button, std::int16_t shift, float x, float y);

// The handlers without arguments, one line each: an object and its event, which name the
// handler (Label3_Click) and make its slot in Handlers and its row in kPlainHandlers. The
// program binds each to its object's event through the object itself, and the game fills each
// slot from its function of that name, so a name that fits no object, event or function does
// not compile. The form's own come from start-up and the window.
#define EVENTS_FORM_HANDLERS(X) \
  X(Form, Load)                 \
  X(Form, Resize)

// The objects' own. Timers that fall due together tick in this order.
#define EVENTS_OBJECT_HANDLERS(X) \
  X(Label1, Change)               \
  X(Label3, Click)                \
  X(Label4, Click)                \
  X(Label8, Click)                \
  X(Label9, Click)                \
  X(Label10, Click)               \
  X(Label12, Click)               \
  X(Label21, Click)               \
  X(Label22, Click)               \
  X(Timer1, Timer)                \
  X(Timer2, Timer)                \
  X(Timer3, Timer)                \
  X(Timer4, Timer)                \
  X(Timer5, Timer)                \
  X(Timer6, Timer)                \
  X(Timer7, Timer)                \
  X(Timer8, Timer)                \
  X(Timer9, Timer)                \
  X(Timer10, Timer)               \
  X(Timer11, Timer)               \
  X(Timer12, Timer)               \
  X(Timer13, Timer)               \
  X(Timer14, Timer)               \
  X(Timer15, Timer)               \
  X(Timer16, Timer)               \
  X(Timer17, Timer)               \
  X(Timer18, Timer)               \
  X(Timer19, Timer)               \
  X(Timer20, Timer)               \
  X(Timer21, Timer)               \
  X(Timer22, Timer)               \
  X(Timer23, Timer)               \
  X(Timer24, Timer)

// Every handler without arguments.
#define EVENTS_PLAIN_HANDLERS(X) \
  EVENTS_FORM_HANDLERS(X)        \
  EVENTS_OBJECT_HANDLERS(X)

struct Handlers {
  KeyHandler Form_KeyDown = nullptr;
  MouseHandler Form_MouseMove = nullptr;
#define EVENTS_SLOT(object, event) Handler object##_##event = nullptr;
  EVENTS_PLAIN_HANDLERS(EVENTS_SLOT)
#undef EVENTS_SLOT
  // The menu's commands, top to bottom: which of the clicks above the platform may ask for.
  std::span<const MenuCommand> menu = {};
};

// A handler's name and its slot in Handlers.
struct HandlerSlot {
  std::string_view name;
  Handler Handlers::*slot;

  // The two halves of the name: "Timer5" and "Timer" for Timer5_Timer.
  std::string_view Object() const { return name.substr(0, name.find('_')); }
  std::string_view Event() const { return name.substr(name.find('_') + 1); }
};

inline constexpr auto kPlainHandlers = std::to_array<HandlerSlot>({
#define EVENTS_ROW(object, event) {#object "_" #event, &Handlers::object##_##event},
    EVENTS_PLAIN_HANDLERS(EVENTS_ROW)
#undef EVENTS_ROW
});

}  // namespace events
