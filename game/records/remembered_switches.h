// The menu switches that are the player's preferences (music, effects, planets): set at start
// as they were left, and watched so that a change is remembered.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "events/platform.h"
#include "events/program.h"

namespace game {

using SwitchStates = std::map<std::string, bool>;  // a menu switch setting's key: on

// Each switch as its caption tells it now.
SwitchStates CurrentSwitches(const scene::Form& form);

// Turns off each switch the settings want off, as the player would: a click on its caption,
// which the journal takes like any click, so a replay starts the same way. Run right after
// start-up, before any tick: the music is stopped before a note of it plays.
void SetSwitches(events::Program& program, const SwitchStates& wanted);

// The event loop with a look at the switches after each round, from Watch on: a switch that
// changed is handed to `changed`, and nothing else happens while they stay as they are.
class SwitchesWatch : public events::InputSource {
 public:
  SwitchesWatch(events::InputSource& loop, const scene::Form& form,
                std::function<void(const SwitchStates&)> changed);
  void WaitAndPump(events::Program& program, std::optional<std::int64_t> deadline_ms) override {
    loop_.WaitAndPump(program, deadline_ms);
  }
  void Present() override;
  // From now on: after start-up and SetSwitches, which are no change of the player's.
  void Watch() { last_ = CurrentSwitches(form_); }

 private:
  events::InputSource& loop_;
  const scene::Form& form_;
  std::function<void(const SwitchStates&)> changed_;
  std::optional<SwitchStates> last_;
  SwitchStates now_;  // reused: a look costs no allocation once the keys are in
};

}  // namespace game
