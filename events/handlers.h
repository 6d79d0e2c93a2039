// The 37 event handlers of the window, by name. The game fills them in; an empty one does
// nothing when its event comes.
#pragma once

#include <cstdint>

namespace events {

class Program;

using Handler = void (*)(Program&);
using KeyHandler = void (*)(Program&, std::int16_t key_code, std::int16_t shift);
using MouseHandler = void (*)(Program&, std::int16_t button, std::int16_t shift, float x, float y);

struct Handlers {
  Handler Form_Load = nullptr;
  Handler Form_Resize = nullptr;
  KeyHandler Form_KeyDown = nullptr;
  MouseHandler Form_MouseMove = nullptr;
  Handler Label1_Change = nullptr;
  Handler Label3_Click = nullptr;
  Handler Label4_Click = nullptr;
  Handler Label8_Click = nullptr;
  Handler Label9_Click = nullptr;
  Handler Label10_Click = nullptr;
  Handler Label12_Click = nullptr;
  Handler Label21_Click = nullptr;
  Handler Label22_Click = nullptr;
  Handler Timer1_Timer = nullptr;
  Handler Timer2_Timer = nullptr;
  Handler Timer3_Timer = nullptr;
  Handler Timer4_Timer = nullptr;
  Handler Timer5_Timer = nullptr;
  Handler Timer6_Timer = nullptr;
  Handler Timer7_Timer = nullptr;
  Handler Timer8_Timer = nullptr;
  Handler Timer9_Timer = nullptr;
  Handler Timer10_Timer = nullptr;
  Handler Timer11_Timer = nullptr;
  Handler Timer12_Timer = nullptr;
  Handler Timer13_Timer = nullptr;
  Handler Timer14_Timer = nullptr;
  Handler Timer15_Timer = nullptr;
  Handler Timer16_Timer = nullptr;
  Handler Timer17_Timer = nullptr;
  Handler Timer18_Timer = nullptr;
  Handler Timer19_Timer = nullptr;
  Handler Timer20_Timer = nullptr;
  Handler Timer21_Timer = nullptr;
  Handler Timer22_Timer = nullptr;
  Handler Timer23_Timer = nullptr;
  Handler Timer24_Timer = nullptr;
};

}  // namespace events
