// The rule every menu switch shares: its caption is its whole state.
#pragma once

#include <string_view>

#include "scene/objects.h"

namespace game {

// Runs one click of a menu switch. A caption equal to the start caption, character for
// character and case-sensitive, takes the forward branch and shows the switched caption; any
// other text takes the backward branch and shows the start caption again. Each branch's own
// steps run before the caption is written. Returns true when it went forward.
template <typename Forward, typename Backward>
bool Toggle(scene::Label& label, std::string_view start_caption, std::string_view switched_caption,
            Forward&& forward, Backward&& backward) {
  if (label.Caption() == start_caption) {
    forward();
    label.SetCaption(std::string(switched_caption));
    return true;
  }
  backward();
  label.SetCaption(std::string(start_caption));
  return false;
}

}  // namespace game
