// Keyboard control of the ship: steering, Escape, and the laser shot with its hit test.
#pragma once

#include <cstdint>

#include "events/program.h"

namespace game {

// Polls Left, Escape, Right and Space on every key-down, whatever key raised it.
void Form_KeyDown(events::Program& program, std::int16_t key_code, std::int16_t shift);

// Where a hit enemy comes back: r (in [0, 1)) spread over the window less one enemy width,
// with the part left of one width moved right by a width, so that it lies in [0, W - E).
float ReturnedEnemyLeft(float r, float window_width, float enemy_width);

}  // namespace game
