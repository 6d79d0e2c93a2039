// The program's one random-number generator: 24-bit, same start every run, never reseeded.
#pragma once

#include <cstdint>

namespace scene {

class Random {
 public:
  // Next value in [0, 1), a multiple of 1/16777216.
  float Next() {
    state_ = (state_ * 1140671485u + 12820163u) & 0xFFFFFFu;
    return static_cast<float>(state_) / 16777216.0f;
  }

 private:
  std::uint32_t state_ = 327680;
};

}  // namespace scene
