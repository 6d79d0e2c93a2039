// The menu column's commands: the label, the handler its click runs, whether it pauses.
#include "game/options/menu.h"

#include <array>

namespace game {
namespace {

using events::Handlers;
using scene::Form;

// The one that pauses is the pause switch, which a pad's Start runs. Minimize flips it too, by
// running its handler, but it minimizes as well.
constexpr std::array<events::MenuCommand, 8> kMenu{{
    {&Form::Label10, &Handlers::Label10_Click, true},
    {&Form::Label3, &Handlers::Label3_Click, false},
    {&Form::Label9, &Handlers::Label9_Click, false},
    {&Form::Label8, &Handlers::Label8_Click, false},
    {&Form::Label21, &Handlers::Label21_Click, false},
    {&Form::Label22, &Handlers::Label22_Click, false},
    {&Form::Label12, &Handlers::Label12_Click, false},
    {&Form::Label4, &Handlers::Label4_Click, false},
}};

}  // namespace

events::Menu Menu() {
  return kMenu;
}

}  // namespace game
