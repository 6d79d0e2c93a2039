// The music engine held back through start-up until the remembered switches are set, so that
// music the player left off never sounds, not even for the moment before its switch is set.
#pragma once

#include <optional>
#include <string>

#include "scene/services.h"

namespace app {

class HeldMusic : public scene::MediaEngine {
 public:
  explicit HeldMusic(scene::MediaEngine& engine) : engine_(engine) {}

  void Open(const std::string& file, int play_count) override;
  void Play() override;
  void Stop() override;
  void SetPaused(bool paused) override;
  // Hands the engine the state asked for while held (the file, stopped or not, paused or not),
  // then passes every call straight through.
  void Release();

 private:
  scene::MediaEngine& engine_;
  bool held_ = true;
  std::optional<std::pair<std::string, int>> opened_;
  bool playing_ = false;
  bool paused_ = false;
};

}  // namespace app
