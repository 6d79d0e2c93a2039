// The four window-system calls the game makes, on SDL: key state and pointer position read
// at the moment of the call, and the see-through window style.
#pragma once

#include "events/menu.h"
#include "events/platform.h"
#include "platform/key_state.h"
#include "platform/message_boxes.h"
#include "platform/pointer_position.h"
#include "platform/window.h"
#include "scene/form.h"

namespace platform {

class SdlDesktopCalls : public events::DesktopCalls {
 public:
  // The scene's menu and the open message boxes keep taking clicks in see-through mode.
  SdlDesktopCalls(Window& window, const KeyState& keys, const scene::Form& form, events::Menu menu,
                  MessageBoxes& boxes);

  // As of the input delivered so far: a handler never pumps events.
  std::int16_t GetAsyncKeyState(int virtual_key) override;
  // In pixels from the corner of the screen the game plays on: the display it fills, or the
  // window itself when it is a normal window, as if that were the whole screen.
  void GetCursorPos(events::POINT& point) override;
  // The extended style takes effect at once: WS_EX_TRANSPARENT switches the see-through mode
  // on, any style without it switches it off.
  void SetWindowLongA(std::intptr_t hwnd, int index, long value) override;
  // The style is already in effect; the window keeps its place and size and is not topmost.
  void SetWindowPos(std::intptr_t hwnd, std::intptr_t insert_after, int x, int y, int cx, int cy,
                    unsigned flags) override;

 private:
  Window& window_;
  const KeyState& keys_;
  const scene::Form& form_;
  events::Menu menu_;
  PointerPosition pointer_;
  const MessageBoxes& boxes_;
  bool see_through_ = false;

  void ApplySeeThrough();
};

}  // namespace platform
