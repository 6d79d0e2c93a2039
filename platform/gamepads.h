// Gamepads played like the keyboard: the d-pad and the left stick hold the Left and Right
// arrows, the south button and the right trigger hold Space, Back (Select) holds Escape, which
// ends the game, and Start is the pause command. Held keys repeat at the keyboard's pace. The
// south button and Start also press an open message box's OK, so a player with only a pad is
// never stuck.
#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/key_repeat.h"
#include "platform/key_state.h"

namespace platform {

// Where the pads' input goes; the event loop delivers it as it delivers the keyboard's.
class GamepadInput {
 public:
  virtual ~GamepadInput() = default;
  virtual void KeyDown(std::int16_t virtual_key, bool repeat) = 0;
  virtual void PauseCommand() = 0;
  // The south button or Start went down or up: what an open message box takes as its OK.
  virtual void ConfirmButton(bool down) = 0;
  // Comes before a key a pad held reads as up, so that input which came before the release
  // still finds it held. It may run handlers, even a nested event loop.
  virtual void BeforeRelease() = 0;
};

class Gamepads {
 public:
  explicit Gamepads(KeyState& keys) : keys_(keys) {}
  Gamepads(const Gamepads&) = delete;
  Gamepads& operator=(const Gamepads&) = delete;
  ~Gamepads();

  // Starts SDL's game controllers (its mapping database knows the common pads, and SDL reads
  // the file SDL_GAMECONTROLLERCONFIG_FILE names). The player's own mappings, if the file
  // exists, are added before any pad is seen. Pads already plugged in then arrive like pads
  // plugged in later. Without them the game plays on.
  void Open(KeyRepeat repeat, const std::string& mapping_file = {});
  // Takes the pads' events (plugging, unplugging, buttons and axes); leaves any other alone.
  void Handle(const SDL_Event& event, std::int64_t now_ms, GamepadInput& input);
  // The time of the next repeat, while any pad holds a key.
  std::optional<std::int64_t> NextRepeatDue() const;
  // Raises the repeats that are due: one per pad, however late.
  void RepeatDue(std::int64_t now_ms, GamepadInput& input);

 private:
  enum Key { kLeft, kRight, kSpace, kEscape, kKeyCount };
  enum Control {
    kDpadLeft,
    kDpadRight,
    kSouth,
    kStickLeft,
    kStickRight,
    kTrigger,
    kBack,
    kControlCount
  };

  struct Pad {
    SDL_GameController* controller;
    SDL_JoystickID id;
    std::array<bool, kControlCount> controls{};
    std::array<bool, kKeyCount> held{};
    Key last_pressed = kLeft;
    std::optional<std::int64_t> next_repeat{};
  };

  Pad* Find(SDL_JoystickID id);
  void Plug(int device_index);
  void Unplug(SDL_JoystickID id, GamepadInput& input);
  void SetControl(SDL_JoystickID id, Control control, bool on, std::int64_t now_ms,
                  GamepadInput& input);
  void Axis(SDL_JoystickID id, Uint8 axis, Sint16 value, std::int64_t now_ms, GamepadInput& input);
  void Press(Pad& pad, Key key, std::int64_t now_ms, GamepadInput& input);
  void Release(SDL_JoystickID id, Key key, GamepadInput& input);
  // Whether any of the pad's controls for the key is pressed.
  static bool Wanted(const Pad& pad, Key key);

  KeyState& keys_;
  KeyRepeat repeat_ = kDefaultKeyRepeat;
  bool open_ = false;
  std::vector<Pad> pads_;
};

}  // namespace platform
