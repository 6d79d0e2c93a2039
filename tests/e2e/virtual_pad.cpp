// Test build only: the real program (main.cpp as shipped) with a virtual gamepad in it, played
// from a pipe named by STARZAP_VIRTUAL_PAD. This thread stands in for the pad's hardware; the
// game finds the pad through SDL as it finds a real one. Commands, one a line:
//   plug | unplug | press NAME | release NAME | axis NAME VALUE
// with SDL's game-controller names (a, start, dpleft, leftx, righttrigger). Each command done
// is acknowledged on standard error as "virtual-pad: COMMAND @ MS", MS on SDL's millisecond clock,
// once the game's event pump has seen it: SDL polls a virtual pad, so a press released before
// the next pump would be lost, where real hardware queues it.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

namespace {

void Detach(SDL_Joystick* pad) {
  const SDL_JoystickID id = SDL_JoystickInstanceID(pad);
  SDL_JoystickClose(pad);
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
  }
}

// Waits until the game's pump has taken the pad's new state, or 2 s at most.
template <typename Seen>
void AwaitPump(Seen seen) {
  for (int waited_ms = 0; !seen() && waited_ms < 2000; ++waited_ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

void Play(const std::string& pipe) {
  // Virtual pads can be attached once the game has started SDL's game controllers.
  while (!SDL_WasInit(SDL_INIT_GAMECONTROLLER)) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  std::ifstream commands(pipe);
  SDL_Joystick* pad = nullptr;
  std::string command, name;
  while (commands >> command) {
    if (command == "plug" && !pad) {
      const int index = SDL_JoystickAttachVirtual(
          SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
      pad = SDL_JoystickOpen(index);
      SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_JOYSTICK_AXIS_MIN);
      SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MIN);
    } else if (command == "unplug" && pad) {
      Detach(pad);
      pad = nullptr;
    } else if ((command == "press" || command == "release") && commands >> name) {
      const int button = SDL_GameControllerGetButtonFromString(name.c_str());
      const Uint8 pressed = command == "press";
      SDL_JoystickSetVirtualButton(pad, button, pressed);
      AwaitPump([&] { return SDL_JoystickGetButton(pad, button) == pressed; });
      command += " " + name;
    } else if (int value = 0; command == "axis" && commands >> name >> value) {
      const int axis = SDL_GameControllerGetAxisFromString(name.c_str());
      SDL_JoystickSetVirtualAxis(pad, axis, static_cast<Sint16>(value));
      AwaitPump([&] { return SDL_JoystickGetAxis(pad, axis) == value; });
      command += " " + name;
    } else {
      std::fprintf(stderr, "virtual-pad: cannot %s\n", command.c_str());
      continue;
    }
    std::fprintf(stderr, "virtual-pad: %s @ %llu\n", command.c_str(),
                 static_cast<unsigned long long>(SDL_GetTicks64()));
  }
}

const bool kStarted = [] {
  if (const char* pipe = std::getenv("STARZAP_VIRTUAL_PAD")) std::thread(Play, pipe).detach();
  return true;
}();

}  // namespace
