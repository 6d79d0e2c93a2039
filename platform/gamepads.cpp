// Each pad's controls folded into the three keys it can hold, with their repeats.
#include "platform/gamepads.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "events/platform.h"

namespace platform {
namespace {

constexpr std::array<int, 4> kVirtualKeys{events::VK_LEFT, events::VK_RIGHT, events::VK_SPACE,
                                          events::VK_ESCAPE};
// The key each control holds, in the order of Gamepads::Control.
constexpr std::array<int, 7> kKeyOfControl{0, 1, 2, 0, 1, 2, 3};

// A stick or trigger counts as pressed beyond kAxisPressed and as let go back within the dead
// zone; between the two it stays as it was, so a worn stick trembling at one threshold does
// not step the ship once per tremble.
constexpr int kAxisPressed = 12000;
constexpr int kAxisDeadZone = 8000;

bool AxisPressed(bool was_pressed, int value) {
  return value > (was_pressed ? kAxisDeadZone : kAxisPressed);
}

}  // namespace

Gamepads::~Gamepads() {
  for (const Pad& pad : pads_) SDL_GameControllerClose(pad.controller);
  if (open_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void Gamepads::Open(KeyRepeat repeat, const std::string& mapping_file) {
  if (open_) return;
  repeat_ = repeat;
  // The joysticks first: SDL names the pads it can map as it starts the game controllers, so
  // the player's mappings must be in by then.
  if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) {
    std::fprintf(stderr, "starzap: no gamepads: %s\n", SDL_GetError());
    return;
  }
  std::error_code ignored;
  if (!mapping_file.empty() && std::filesystem::exists(mapping_file, ignored) &&
      SDL_GameControllerAddMappingsFromFile(mapping_file.c_str()) < 0) {
    std::fprintf(stderr, "starzap: %s: no pad mappings read: %s\n", mapping_file.c_str(),
                 SDL_GetError());
  }
  const int started = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
  SDL_QuitSubSystem(SDL_INIT_JOYSTICK);  // the game controllers hold it now
  if (started != 0) {
    std::fprintf(stderr, "starzap: no gamepads: %s\n", SDL_GetError());
    return;
  }
  open_ = true;
}

void Gamepads::Handle(const SDL_Event& event, std::int64_t now_ms, GamepadInput& input) {
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
      Plug(event.cdevice.which);
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      Unplug(event.cdevice.which, input);
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      const bool down = event.type == SDL_CONTROLLERBUTTONDOWN;
      const SDL_JoystickID id = event.cbutton.which;
      switch (event.cbutton.button) {
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
          SetControl(id, kDpadLeft, down, now_ms, input);
          break;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
          SetControl(id, kDpadRight, down, now_ms, input);
          break;
        case SDL_CONTROLLER_BUTTON_A:
          SetControl(id, kSouth, down, now_ms, input);
          if (Find(id)) input.ConfirmButton(down);
          break;
        case SDL_CONTROLLER_BUTTON_BACK:
          SetControl(id, kBack, down, now_ms, input);
          break;
        case SDL_CONTROLLER_BUTTON_START:
          if (!Find(id)) break;
          if (down) input.PauseCommand();
          input.ConfirmButton(down);
          break;
        default:
          break;
      }
      break;
    }
    case SDL_CONTROLLERAXISMOTION:
      Axis(event.caxis.which, event.caxis.axis, event.caxis.value, now_ms, input);
      break;
    default:
      break;
  }
}

std::optional<std::int64_t> Gamepads::NextRepeatDue() const {
  std::optional<std::int64_t> due;
  for (const Pad& pad : pads_) {
    if (pad.next_repeat && (!due || *pad.next_repeat < *due)) due = pad.next_repeat;
  }
  return due;
}

void Gamepads::RepeatDue(std::int64_t now_ms, GamepadInput& input) {
  for (Pad& pad : pads_) {
    if (!pad.next_repeat || *pad.next_repeat > now_ms) continue;
    // The key pressed last repeats, as on a keyboard; when it is let go, one still held does.
    Key key = pad.last_pressed;
    if (!pad.held[key])
      key = static_cast<Key>(std::find(pad.held.begin(), pad.held.end(), true) - pad.held.begin());
    input.KeyDown(static_cast<std::int16_t>(kVirtualKeys[key]), true);
    // A late repeat comes once and the next follows an interval later: no catching up.
    *pad.next_repeat += repeat_.interval_ms;
    if (*pad.next_repeat <= now_ms) pad.next_repeat = now_ms + repeat_.interval_ms;
  }
}

Gamepads::Pad* Gamepads::Find(SDL_JoystickID id) {
  const auto pad =
      std::find_if(pads_.begin(), pads_.end(), [&](const Pad& p) { return p.id == id; });
  return pad == pads_.end() ? nullptr : &*pad;
}

void Gamepads::Plug(int device_index) {
  SDL_GameController* controller = SDL_GameControllerOpen(device_index);
  if (!controller) return;
  const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
  // Opening a pad twice only takes a second reference to it.
  if (Find(id)) {
    SDL_GameControllerClose(controller);
    return;
  }
  pads_.push_back(Pad{controller, id});
}

void Gamepads::Unplug(SDL_JoystickID id, GamepadInput& input) {
  const Pad* pad = Find(id);
  if (!pad) return;
  if (std::find(pad->held.begin(), pad->held.end(), true) != pad->held.end()) {
    input.BeforeRelease();
    pad = Find(id);
    if (!pad) return;
  }
  for (int key = 0; key < kKeyCount; ++key) {
    if (pad->held[key]) keys_.LetGo(kVirtualKeys[key]);
  }
  SDL_GameControllerClose(pad->controller);
  pads_.erase(pads_.begin() + (pad - pads_.data()));
}

void Gamepads::SetControl(SDL_JoystickID id, Control control, bool on, std::int64_t now_ms,
                          GamepadInput& input) {
  Pad* pad = Find(id);
  if (!pad || pad->controls[control] == on) return;
  pad->controls[control] = on;
  const Key key = static_cast<Key>(kKeyOfControl[control]);
  const bool wanted = Wanted(*pad, key);
  if (wanted && !pad->held[key]) Press(*pad, key, now_ms, input);
  if (!wanted && pad->held[key]) Release(id, key, input);
}

void Gamepads::Axis(SDL_JoystickID id, Uint8 axis, Sint16 value, std::int64_t now_ms,
                    GamepadInput& input) {
  const Pad* pad = Find(id);
  if (!pad) return;
  if (axis == SDL_CONTROLLER_AXIS_LEFTX) {
    const bool left = AxisPressed(pad->controls[kStickLeft], -value);
    const bool right = AxisPressed(pad->controls[kStickRight], value);
    SetControl(id, kStickLeft, left, now_ms, input);
    SetControl(id, kStickRight, right, now_ms, input);
  } else if (axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) {
    SetControl(id, kTrigger, AxisPressed(pad->controls[kTrigger], value), now_ms, input);
  }
}

void Gamepads::Press(Pad& pad, Key key, std::int64_t now_ms, GamepadInput& input) {
  pad.held[key] = true;
  keys_.Hold(kVirtualKeys[key]);
  pad.last_pressed = key;
  pad.next_repeat = now_ms + repeat_.delay_ms;
  input.KeyDown(static_cast<std::int16_t>(kVirtualKeys[key]), false);
}

void Gamepads::Release(SDL_JoystickID id, Key key, GamepadInput& input) {
  input.BeforeRelease();
  // What ran meanwhile may have unplugged the pad, or pressed the key again.
  Pad* pad = Find(id);
  if (!pad || !pad->held[key] || Wanted(*pad, key)) return;
  pad->held[key] = false;
  keys_.LetGo(kVirtualKeys[key]);
  if (std::find(pad->held.begin(), pad->held.end(), true) == pad->held.end()) {
    pad->next_repeat.reset();
  }
}

bool Gamepads::Wanted(const Pad& pad, Key key) {
  for (int control = 0; control < kControlCount; ++control) {
    if (kKeyOfControl[control] == key && pad.controls[control]) return true;
  }
  return false;
}

}  // namespace platform
