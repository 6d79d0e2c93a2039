// The silent sound call, for a build or a machine without sound: the game does not care.
#pragma once

#include "events/platform.h"

namespace platform {

class NullSound : public events::SoundCall {
 public:
  void sndPlaySoundA(const std::string&, unsigned) override {}
};

}  // namespace platform
