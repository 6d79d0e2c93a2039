// The remembered switches: their rows are the settings' menu switches.
#include "game/records/remembered_switches.h"

#include "events/settings.h"

namespace game {
namespace {

// Presses and releases at the middle of the label, so a label at 100 that is 40 wide is clicked at
// 120.
void Click(events::Program& program, const scene::Label& label) {
  const float x = label.Left() + label.Width() / 2, y = label.Top() + label.Height() / 2;
  program.MouseDown(x, y);
  program.MouseUp(x, y);
}

// Overwrites the keys it finds and clears nothing, so a reused map keeps its entries. Settings
// that are not menu switches or not written back get no key.
void ReadSwitches(const scene::Form& form, SwitchStates& states) {
  for (const events::Setting& setting : events::Settings()) {
    const auto* s = std::get_if<events::MenuSwitch>(&setting.value);
    if (s && setting.written_back) states[setting.key] = s->IsOn(form);
  }
}

}  // namespace

SwitchStates CurrentSwitches(const scene::Form& form) {
  SwitchStates states;
  ReadSwitches(form, states);
  return states;
}

void SetSwitches(events::Program& program, const SwitchStates& wanted) {
  for (const events::Setting& setting : events::Settings()) {
    const auto* s = std::get_if<events::MenuSwitch>(&setting.value);
    const auto want = wanted.find(setting.key);
    if (!s || want == wanted.end() || program.Ended()) continue;
    // A click flips the switch, so it is sent only where the state differs, in either direction; a
    // switch already as wanted would be turned the wrong way.
    if (s->IsOn(program.form) != want->second) Click(program, program.form.*s->label);
  }
}

SwitchesWatch::SwitchesWatch(events::InputSource& loop, const scene::Form& form,
                             std::function<void(const SwitchStates&)> changed)
    : loop_(loop), form_(form), changed_(std::move(changed)) {}

void SwitchesWatch::Present() {
  loop_.Present();
  if (!last_) return;
  ReadSwitches(form_, now_);
  if (now_ == *last_) return;
  SwitchStates changed;
  for (const auto& [key, on] : now_) {
    if ((*last_)[key] != on) changed[key] = on;
  }
  // Stored before the callback runs, so a look made from inside it does not report the same change
  // again.
  last_ = now_;
  changed_(changed);
}

}  // namespace game
