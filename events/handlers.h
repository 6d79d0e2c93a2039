// The 37 event handlers of the window, by name. The game fills them in; an empty one does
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

// Every handler without arguments, one line each: it makes the slot in Handlers and the row in
// kPlainHandlers. The name is object_event, and the program binds the handler to that object's
// event by it. Timers that fall due together tick in this order.
#define EVENTS_PLAIN_HANDLERS(X) \
  X(Form_Load)                   \
  X(Form_Resize)                 \
  X(Label1_Change)               \
  X(Label3_Click)                \
  X(Label4_Click)                \
  X(Label8_Click)                \
  X(Label9_Click)                \
  X(Label10_Click)               \
  X(Label12_Click)               \
  X(Label21_Click)               \
  X(Label22_Click)               \
  X(Timer1_Timer)                \
  X(Timer2_Timer)                \
  X(Timer3_Timer)                \
  X(Timer4_Timer)                \
  X(Timer5_Timer)                \
  X(Timer6_Timer)                \
  X(Timer7_Timer)                \
  X(Timer8_Timer)                \
  X(Timer9_Timer)                \
  X(Timer10_Timer)               \
  X(Timer11_Timer)               \
  X(Timer12_Timer)               \
  X(Timer13_Timer)               \
  X(Timer14_Timer)               \
  X(Timer15_Timer)               \
  X(Timer16_Timer)               \
  X(Timer17_Timer)               \
  X(Timer18_Timer)               \
  X(Timer19_Timer)               \
  X(Timer20_Timer)               \
  X(Timer21_Timer)               \
  X(Timer22_Timer)               \
  X(Timer23_Timer)               \
  X(Timer24_Timer)

struct Handlers {
  KeyHandler Form_KeyDown = nullptr;
  MouseHandler Form_MouseMove = nullptr;
#define EVENTS_SLOT(name) Handler name = nullptr;
  EVENTS_PLAIN_HANDLERS(EVENTS_SLOT)
#undef EVENTS_SLOT
  // The menu's commands, top to bottom: which of the clicks above the platform may ask for.
  std::span<const MenuCommand> menu;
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
#define EVENTS_ROW(name) {#name, &Handlers::name},
    EVENTS_PLAIN_HANDLERS(EVENTS_ROW)
#undef EVENTS_ROW
});

}  // namespace events
