// The remembered switches, one row each.
#include "game/records/remembered_switches.h"

#include <array>

namespace game {
namespace {

struct RememberedSwitch {
  const char* key;
  scene::Label scene::Form::*label;
  const char* on_caption;  // the start caption: the switch's thing is on
};

const std::array<RememberedSwitch, 3> kSwitches{{
    {"music", &scene::Form::Label3, "Turn Music Off"},
    {"effects", &scene::Form::Label9, "Turn Effects Off"},
    {"planets", &scene::Form::Label8, "Turn Planets Off"},
}};

void Click(events::Program& program, const scene::Label& label) {
  const float x = label.Left() + label.Width() / 2, y = label.Top() + label.Height() / 2;
  program.MouseDown(x, y);
  program.MouseUp(x, y);
}

}  // namespace

namespace {

void ReadSwitches(const scene::Form& form, SwitchStates& states) {
  for (const RememberedSwitch& s : kSwitches) {
    states[s.key] = (form.*s.label).Caption() == s.on_caption;
  }
}

}  // namespace

bool IsRememberedSwitch(const std::string& key) {
  for (const RememberedSwitch& s : kSwitches) {
    if (key == s.key) return true;
  }
  return false;
}

std::vector<std::string> RememberedSwitchDefaults() {
  const scene::Form start;
  std::vector<std::string> lines;
  for (const RememberedSwitch& s : kSwitches) {
    lines.push_back(std::string(s.key) + " = " +
                    ((start.*s.label).Caption() == s.on_caption ? "on" : "off"));
  }
  return lines;
}

SwitchStates CurrentSwitches(const scene::Form& form) {
  SwitchStates states;
  ReadSwitches(form, states);
  return states;
}

void SetSwitches(events::Program& program, const SwitchStates& wanted) {
  for (const RememberedSwitch& s : kSwitches) {
    const auto want = wanted.find(s.key);
    if (want == wanted.end() || program.Ended()) continue;
    const scene::Label& label = program.form.*s.label;
    if ((label.Caption() == s.on_caption) != want->second) Click(program, label);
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
  last_ = now_;
  changed_(changed);
}

}  // namespace game
