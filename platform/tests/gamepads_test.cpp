// Gamepads driven through SDL's virtual joystick: which controls hold which keys, repeats at
// the keyboard's pace, release on unplugging, several pads at once.
#include "platform/gamepads.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "events/platform.h"

namespace platform {
namespace {

// Moves the controls of virtual pads and checks what comes out of Gamepads in three places: the
// calls RecordingInput logs, the keys KeyState reads as held, and the time the next repeat is due.
// The fixture passes its own millisecond clock to Handle and RepeatDue, so no test has to wait.
// Its helpers pump SDL's events right after each change, so the effect is in the log when they
// return. kRepeat sets 660 ms before the first repeat and 40 ms between later ones: a key pressed
// at 1000 repeats at 1660, then 1700.
constexpr KeyRepeat kRepeat{660, 40};

// Records what the pads ask of the event loop, and which keys read as held at each release.
class RecordingInput : public GamepadInput {
 public:
  // Only a reference is kept, so the KeyState must outlive this object; both places that make one
  // declare the keys first.
  explicit RecordingInput(const KeyState& keys) : keys_(keys) {}

  void KeyDown(std::int16_t virtual_key, bool repeat) override {
    log.push_back(Name(virtual_key) + (repeat ? " repeat" : ""));
  }
  void PauseCommand() override { log.push_back("pause"); }
  // Kept out of log, because the south button is both a key and a confirm button and would
  // otherwise mix two sequences in one list.
  void ConfirmButton(bool down) override { confirms.push_back(down ? "down" : "up"); }
  // Called while the key still counts as held, so the entry includes the key about to go: with
  // Left and Space down it reads "release, held: Left Space".
  void BeforeRelease() override {
    log.push_back("release, held:" + HeldNames());
    if (on_release) on_release();
  }

  // Names come in this fixed order, whatever the order of pressing, and each has a space in front.
  // An empty result means none of these four is held; other keys do not show here.
  std::string HeldNames() const {
    std::string names;
    if (keys_.Held(events::VK_LEFT)) names += " Left";
    if (keys_.Held(events::VK_RIGHT)) names += " Right";
    if (keys_.Held(events::VK_SPACE)) names += " Space";
    if (keys_.Held(events::VK_ESCAPE)) names += " Escape";
    return names;
  }

  std::vector<std::string> log;
  std::vector<std::string> confirms;  // what a message box would see
  std::function<void()> on_release;

 private:
  // A code outside the four is logged by number, so an unexpected key shows up in a failed
  // comparison instead of vanishing.
  static std::string Name(std::int16_t virtual_key) {
    switch (virtual_key) {
      case 0x25:
        return "Left";
      case 0x27:
        return "Right";
      case 0x20:
        return "Space";
      case 0x1B:
        return "Escape";
      default:
        return "key " + std::to_string(virtual_key);
    }
  }

  const KeyState& keys_;
};

class GamepadsTest : public ::testing::Test {
 protected:
  using Log = std::vector<std::string>;

  // Opening may leave device events in SDL's queue. They are drained here and the log emptied, so
  // each test starts with nothing recorded at time 1000.
  GamepadsTest() {
    pads.Open(kRepeat);
    Pump(now);
    input.log.clear();
  }
  // Closes the pads a test left plugged in; Unplug takes its pad off the list, so none is closed
  // twice.
  ~GamepadsTest() override {
    for (SDL_Joystick* pad : plugged_) SDL_JoystickClose(pad);
  }

  // A virtual pad with every control of a game controller, which SDL maps as one.
  SDL_Joystick* Plug() {
    // The counts give one slot to each controller axis and button, so Button and Axis can pass
    // SDL's controller enums as raw indices. There is no hat; the d-pad is four buttons.
    const int index = SDL_JoystickAttachVirtual(
        SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
    EXPECT_GE(index, 0) << SDL_GetError();
    SDL_Joystick* pad = SDL_JoystickOpen(index);
    EXPECT_NE(pad, nullptr) << SDL_GetError();
    // A trigger at rest sits at the low end of its axis.
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_JOYSTICK_AXIS_MIN);
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MIN);
    plugged_.push_back(pad);
    // Handles the pad's arrival and the resting triggers now, before the test moves its first
    // control.
    Pump(now);
    return pad;
  }

  void Unplug(SDL_Joystick* pad) {
    // The instance id has to be read while the joystick is open, as the pointer is no good after
    // the close.
    const SDL_JoystickID id = SDL_JoystickInstanceID(pad);
    SDL_JoystickClose(pad);
    std::erase(plugged_, pad);
    // Detaching needs a device index, and indices shift as pads come and go, so the pad is looked
    // up by its instance id, which stays the same.
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
      if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
    }
    Pump(now);
  }

  void Button(SDL_Joystick* pad, SDL_GameControllerButton button, bool down) {
    // SDL reports the new value only at its next update, which Pump brings about. Two changes
    // without a pump between them would reach the pads as one.
    SDL_JoystickSetVirtualButton(pad, button, down ? 1 : 0);
    Pump(now);
  }
  void Axis(SDL_Joystick* pad, SDL_GameControllerAxis axis, Sint16 value) {
    SDL_JoystickSetVirtualAxis(pad, axis, value);
    Pump(now);
  }

  // Hands SDL's events to the pads as the event loop does, then the repeats due.
  void Pump(std::int64_t at_ms) {
    // The time stays for later calls: after Pump(1660) a Button call happens at 1660 too.
    now = at_ms;
    SDL_PumpEvents();
    SDL_Event event;
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
      pads.Handle(event, now, input);
    }
    // Repeats come after the events, so a key let go in this batch is not repeated once more.
    pads.RepeatDue(now, input);
  }

  // Empties the log as it returns it, so each expectation covers only what came since the last
  // one.
  Log TakeLog() { return std::exchange(input.log, {}); }

  std::int64_t now = 1000;
  // Declared ahead of pads and input, which are both built on it: members are made in this order
  // and destroyed in reverse.
  KeyState keys;
  Gamepads pads{keys};
  RecordingInput input{keys};

 private:
  std::vector<SDL_Joystick*> plugged_;
};

TEST_F(GamepadsTest, EachControlHoldsItsKeyUntilLetGo) {
  struct Case {
    const char* control;
    std::function<void(SDL_Joystick*, bool)> set;
    const char* key;
  };
  auto button = [this](SDL_GameControllerButton b) {
    return [this, b](SDL_Joystick* pad, bool on) { Button(pad, b, on); };
  };
  auto axis = [this](SDL_GameControllerAxis a, Sint16 pressed, Sint16 rest) {
    // The axis and its two values are copied, because the returned function is called after this
    // one has ended and references to the parameters would dangle.
    return [=, this](SDL_Joystick* pad, bool on) { Axis(pad, a, on ? pressed : rest); };
  };
  const Case cases[] = {
      {"d-pad left", button(SDL_CONTROLLER_BUTTON_DPAD_LEFT), "Left"},
      {"d-pad right", button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT), "Right"},
      {"south button", button(SDL_CONTROLLER_BUTTON_A), "Space"},
      {"stick left", axis(SDL_CONTROLLER_AXIS_LEFTX, -20000, 0), "Left"},
      {"stick right", axis(SDL_CONTROLLER_AXIS_LEFTX, 20000, 0), "Right"},
      {"stick fully left", axis(SDL_CONTROLLER_AXIS_LEFTX, SDL_JOYSTICK_AXIS_MIN, 0), "Left"},
      {"right trigger",
       axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MAX, SDL_JOYSTICK_AXIS_MIN),
       "Space"},
      {"back button", button(SDL_CONTROLLER_BUTTON_BACK), "Escape"},
  };
  SDL_Joystick* pad = Plug();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control);
    c.set(pad, true);
    // The clock stands still through the loop, so no repeat can join the press.
    EXPECT_EQ(TakeLog(), Log{c.key});
    EXPECT_EQ(input.HeldNames(), std::string(" ") + c.key);
    c.set(pad, false);
    // Input that came before the release is handed over while the key still reads as held.
    EXPECT_EQ(TakeLog(), Log{std::string("release, held: ") + c.key});
    EXPECT_EQ(input.HeldNames(), "");
  }
}

TEST_F(GamepadsTest, OtherControlsDoNothing) {
  SDL_Joystick* pad = Plug();
  for (const SDL_GameControllerButton button :
       {SDL_CONTROLLER_BUTTON_B, SDL_CONTROLLER_BUTTON_X, SDL_CONTROLLER_BUTTON_Y,
        SDL_CONTROLLER_BUTTON_GUIDE, SDL_CONTROLLER_BUTTON_LEFTSTICK,
        SDL_CONTROLLER_BUTTON_RIGHTSTICK, SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
        SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, SDL_CONTROLLER_BUTTON_DPAD_UP,
        SDL_CONTROLLER_BUTTON_DPAD_DOWN}) {
    Button(pad, button, true);
    Button(pad, button, false);
  }
  Axis(pad, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
  Axis(pad, SDL_CONTROLLER_AXIS_RIGHTX, SDL_JOYSTICK_AXIS_MIN);
  Axis(pad, SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_JOYSTICK_AXIS_MAX);
  // Two seconds are well past the 660 ms delay, so a key started by one of these controls would
  // show up as a repeat.
  Pump(now + 2000);
  EXPECT_EQ(TakeLog(), Log{});
  EXPECT_EQ(input.HeldNames(), "");
}

// Start holds no key: waiting two seconds while it is down adds nothing, and only the second press
// brings a second command.
TEST_F(GamepadsTest, StartIsThePauseCommandOncePerPress) {
  SDL_Joystick* pad = Plug();
  Button(pad, SDL_CONTROLLER_BUTTON_START, true);
  Pump(now + 2000);
  Button(pad, SDL_CONTROLLER_BUTTON_START, false);
  Button(pad, SDL_CONTROLLER_BUTTON_START, true);
  EXPECT_EQ(TakeLog(), (Log{"pause", "pause"}));
  EXPECT_EQ(pads.NextRepeatDue(), std::nullopt);
}

TEST_F(GamepadsTest, StickWithinTheDeadZoneOrTremblingAtTheThresholdStepsNoMore) {
  SDL_Joystick* pad = Plug();
  // Pressing and letting go have different thresholds. A push to 11000 is not enough to press,
  // while -13000 is; once held, Left stays down at -11000 and -9000 and goes only at -7000. With a
  // single threshold a stick trembling around it would log a press each time it crossed.
  Axis(pad, SDL_CONTROLLER_AXIS_LEFTX, -7000);
  Axis(pad, SDL_CONTROLLER_AXIS_LEFTX, 11000);
  EXPECT_EQ(TakeLog(), Log{});
  Axis(pad, SDL_CONTROLLER_AXIS_LEFTX, -13000);
  Axis(pad, SDL_CONTROLLER_AXIS_LEFTX, -11000);
  Axis(pad, SDL_CONTROLLER_AXIS_LEFTX, -13000);
  Axis(pad, SDL_CONTROLLER_AXIS_LEFTX, -9000);
  EXPECT_EQ(TakeLog(), Log{"Left"});
  Axis(pad, SDL_CONTROLLER_AXIS_LEFTX, -7000);
  EXPECT_EQ(TakeLog(), Log{"release, held: Left"});
}

TEST_F(GamepadsTest, StickSwungAcrossLetsGoOfOneArrowAndHoldsTheOther) {
  SDL_Joystick* pad = Plug();
  Axis(pad, SDL_CONTROLLER_AXIS_LEFTX, -30000);
  // No reading at the centre comes between, so this one event has to do both. Left goes first: the
  // release entry lists Left alone, so Right is not held yet.
  Axis(pad, SDL_CONTROLLER_AXIS_LEFTX, 30000);
  EXPECT_EQ(TakeLog(), (Log{"Left", "release, held: Left", "Right"}));
  EXPECT_EQ(input.HeldNames(), " Right");
}

TEST_F(GamepadsTest, HeldKeyRepeatsAtTheKeyboardsPaceWithoutCatchingUp) {
  SDL_Joystick* pad = Plug();
  Button(pad, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
  // Pressed at 1000, plus the 660 ms delay.
  EXPECT_EQ(pads.NextRepeatDue(), 1660);
  Pump(1659);
  EXPECT_EQ(TakeLog(), Log{"Right"});
  Pump(1660);
  EXPECT_EQ(pads.NextRepeatDue(), 1700);
  Pump(1700);
  EXPECT_EQ(TakeLog(), (Log{"Right repeat", "Right repeat"}));
  // Six intervals late: one repeat, and the next an interval after it.
  Pump(1945);
  EXPECT_EQ(TakeLog(), Log{"Right repeat"});
  // Counted from 1945, when the late repeat was given, and not from the missed 1740: 1945 + 40 =
  // 1985.
  EXPECT_EQ(pads.NextRepeatDue(), 1985);
  Button(pad, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false);
  EXPECT_EQ(pads.NextRepeatDue(), std::nullopt);
  Pump(3000);
  // The release at 1945 is the only entry; the 1055 ms after it bring no repeat.
  EXPECT_EQ(TakeLog(), Log{"release, held: Right"});
}

TEST_F(GamepadsTest, RepeatsGoOnWhileAnyKeyOfThePadIsHeld) {
  SDL_Joystick* pad = Plug();
  Button(pad, SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
  Pump(1100);
  // A new press starts the delay again and repeats itself, as on a keyboard.
  Button(pad, SDL_CONTROLLER_BUTTON_A, true);
  // 1100 + 660 = 1760. The repeat Left had due at 1660 is dropped.
  EXPECT_EQ(pads.NextRepeatDue(), 1760);
  Pump(1760);
  Button(pad, SDL_CONTROLLER_BUTTON_A, false);
  // Letting go of it leaves Left held, which keeps repeating at the same pace.
  Pump(1800);
  // Space repeats at 1760 and sets the next repeat for 1800. By then only Left is held, so that
  // turn goes to Left without a new 660 ms delay.
  EXPECT_EQ(TakeLog(),
            (Log{"Left", "Space", "Space repeat", "release, held: Left Space", "Left repeat"}));
}

TEST_F(GamepadsTest, TwoControlsOnOneKeyHoldItUntilBothLetGo) {
  SDL_Joystick* pad = Plug();
  Button(pad, SDL_CONTROLLER_BUTTON_A, true);
  // Space is already held by the button, so the trigger adds no second press, and the button's
  // release goes unlogged as long as the trigger holds on.
  Axis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MAX);
  Button(pad, SDL_CONTROLLER_BUTTON_A, false);
  EXPECT_EQ(TakeLog(), Log{"Space"});
  EXPECT_EQ(input.HeldNames(), " Space");
  Axis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MIN);
  EXPECT_EQ(TakeLog(), Log{"release, held: Space"});
  EXPECT_EQ(input.HeldNames(), "");
}

TEST_F(GamepadsTest, UnpluggingLetsGoOfEverythingThePadHeld) {
  SDL_Joystick* pad = Plug();
  Button(pad, SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
  Axis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MAX);
  TakeLog();
  Unplug(pad);
  EXPECT_EQ(input.HeldNames(), "");
  EXPECT_EQ(pads.NextRepeatDue(), std::nullopt);
  Pump(5000);
  // SDL may report the controls one by one or the pad at once, so the number of releases is left
  // open. What counts is that no press or repeat is among them; rfind from position 0 can match
  // only at the start, which makes it a prefix test.
  for (const std::string& entry : TakeLog()) EXPECT_EQ(entry.rfind("release", 0), 0u) << entry;
}

TEST_F(GamepadsTest, TheRemovalAloneLetsGo) {
  // SDL usually lets go of an unplugged pad's controls before it reports it gone; the pad's
  // keys must not depend on that.
  SDL_Joystick* pad = Plug();
  Button(pad, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
  Button(pad, SDL_CONTROLLER_BUTTON_A, true);
  TakeLog();
  // The event is made by hand while SDL still has the pad attached with both buttons down, so no
  // release event can do the work. One entry has to cover both keys.
  SDL_Event removed{};
  removed.cdevice.type = SDL_CONTROLLERDEVICEREMOVED;
  removed.cdevice.which = SDL_JoystickInstanceID(pad);
  pads.Handle(removed, now, input);
  EXPECT_EQ(TakeLog(), Log{"release, held: Right Space"});
  EXPECT_EQ(input.HeldNames(), "");
  EXPECT_EQ(pads.NextRepeatDue(), std::nullopt);
  Button(pad, SDL_CONTROLLER_BUTTON_A, false);
  // The joystick still sends events, but its id no longer belongs to a known pad, so they must
  // change nothing.
  Button(pad, SDL_CONTROLLER_BUTTON_A, true);
  EXPECT_EQ(TakeLog(), Log{});
}

TEST_F(GamepadsTest, AKeyReadsHeldWhileAnySourceHoldsIt) {
  SDL_Joystick* first = Plug();
  SDL_Joystick* second = Plug();
  Button(first, SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
  Button(second, SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
  keys.Press(events::VK_LEFT);
  // The keyboard's release takes away only the keyboard's hold; both pads still have theirs.
  keys.Release(events::VK_LEFT);
  EXPECT_EQ(input.HeldNames(), " Left");
  Button(first, SDL_CONTROLLER_BUTTON_DPAD_LEFT, false);
  EXPECT_EQ(input.HeldNames(), " Left");
  Unplug(second);
  EXPECT_EQ(input.HeldNames(), "");
  // Each pad logs its own press and release, although the shared key reads as held from the first
  // press to the last release. The keyboard leaves no entry, as it went to KeyState directly.
  EXPECT_EQ(TakeLog(), (Log{"Left", "Left", "release, held: Left", "release, held: Left"}));
  // Each pad keeps its own pace.
  Button(first, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
  SDL_Joystick* third = Plug();
  Pump(1200);
  Button(third, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
  Pump(1660);
  EXPECT_EQ(TakeLog(), (Log{"Right", "Right", "Right repeat"}));
  // The first pad pressed at 1000, repeated at 1660 and is due again at 1700. The third pressed at
  // 1200 and is due at 1860. The earlier of the two is given.
  EXPECT_EQ(pads.NextRepeatDue(), 1700);
  // At 1859 only the first pad is due; it repeats once, late, and moves on to 1899. At 1860 only
  // the third is due, so each pump brings one repeat.
  Pump(1859);
  Pump(1860);
  EXPECT_EQ(TakeLog(), (Log{"Right repeat", "Right repeat"}));
}

TEST_F(GamepadsTest, UnpluggedWhileTheReleaseRunsHandlers) {
  // Delivering what came before a release can run a handler that opens a box, whose own event
  // loop may see the pad go.
  SDL_Joystick* pad = Plug();
  Button(pad, SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
  Button(pad, SDL_CONTROLLER_BUTTON_A, true);
  input.on_release = [&] {
    input.on_release = nullptr;
    Unplug(pad);
  };
  // The pad goes while this release is still being handled, and Left was held as well. Neither key
  // may stay held and no repeat may stay due.
  Button(pad, SDL_CONTROLLER_BUTTON_A, false);
  EXPECT_EQ(input.HeldNames(), "");
  EXPECT_EQ(pads.NextRepeatDue(), std::nullopt);
}

TEST_F(GamepadsTest, SouthAndStartAreTheConfirmButtonTheOthersAreNot) {
  SDL_Joystick* pad = Plug();
  Button(pad, SDL_CONTROLLER_BUTTON_A, true);
  Button(pad, SDL_CONTROLLER_BUTTON_A, false);
  Button(pad, SDL_CONTROLLER_BUTTON_START, true);
  Button(pad, SDL_CONTROLLER_BUTTON_START, false);
  for (const SDL_GameControllerButton other :
       {SDL_CONTROLLER_BUTTON_B, SDL_CONTROLLER_BUTTON_BACK, SDL_CONTROLLER_BUTTON_DPAD_LEFT}) {
    Button(pad, other, true);
    Button(pad, other, false);
  }
  // The trigger holds Space just as the south button does, yet it must not count as a confirm
  // button.
  Axis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MAX);
  EXPECT_EQ(input.confirms, (std::vector<std::string>{"down", "up", "down", "up"}));
}

// A pad SDL has no mapping for (a plain joystick to it) plays once the player's mapping file
// names it, even when it was plugged in before the game looked for pads.
TEST(GamepadMappings, ThePlayersFileMapsAPadAlreadyPluggedIn) {
  // The test starts the joystick subsystem itself, so that the pad exists before Gamepads opens
  // anything.
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0) << SDL_GetError();
  const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_UNKNOWN, 2, 12, 0);
  ASSERT_GE(index, 0) << SDL_GetError();
  // A GUID is written as 32 hex digits, plus the terminating null.
  char guid[33];
  SDL_JoystickGetGUIDString(SDL_JoystickGetDeviceGUID(index), guid, sizeof guid);
  // Community mapping lines carry no checksum of the pad's name in the GUID: SDL matches it apart.
  std::string community_guid(guid);
  // Characters 4 to 7 spell the two GUID bytes in which SDL keeps that checksum.
  community_guid.replace(4, 4, "0000");
  SDL_Joystick* stick = SDL_JoystickOpen(index);
  // The process id keeps test runs going on at the same time from writing to one another's file.
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("starzap-pads-" + std::to_string(getpid()));
  std::ofstream(file) << "# the player's own\n"
                      << community_guid
                      << ",Odd Pad,a:b3,start:b7,dpleft:b10,leftx:a0,platform:Linux,\n";

  // The run without the file comes first, so that no mapping added by the other run can carry over
  // into it.
  for (const bool with_file : {false, true}) {
    SCOPED_TRACE(with_file ? "with the file" : "without");
    KeyState keys;
    RecordingInput input(keys);
    {
      Gamepads pads(keys);
      // The name ending in "-none" is a file that was not written, so this run also covers a
      // missing mapping file.
      pads.Open(kRepeat, with_file ? file.string() : (file.string() + "-none"));
      const auto pump = [&] {
        SDL_PumpEvents();
        SDL_Event event;
        while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
          pads.Handle(event, 0, input);
        }
      };
      pump();
      // Raw button 3 is what the line's "a:b3" makes the south button, hence Space once the
      // mapping is known.
      SDL_JoystickSetVirtualButton(stick, 3, 1);
      pump();
      SDL_JoystickSetVirtualButton(stick, 3, 0);
      pump();
    }
    EXPECT_EQ(input.log, with_file ? (std::vector<std::string>{"Space", "release, held: Space"})
                                   : std::vector<std::string>{});
  }
  SDL_JoystickClose(stick);
  SDL_JoystickDetachVirtual(index);
  SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
  std::filesystem::remove(file);
}

}  // namespace
}  // namespace platform
