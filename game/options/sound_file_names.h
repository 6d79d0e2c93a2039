// The game's three sound files, named without a folder: looked up in the working directory.
#pragma once

namespace game {

inline constexpr const char* kMusicFile = "gm.zunt";
inline constexpr const char* kShotSoundFile = "zp.zunt";
inline constexpr const char* kHitSoundFile = "bm.zunt";

}  // namespace game
