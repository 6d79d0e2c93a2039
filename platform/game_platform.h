// The game's whole platform on SDL, wired once: the window, pictures, fonts, captions,
// presenter, message boxes, the note and caption over the field, screenshots, key state, gamepads,
// event loop, the desktop's calls and the sound players. The program gets what it needs of them as
// one events::Platform.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "events/clock.h"
#include "events/comfort.h"
#include "events/journal_replay.h"
#include "events/menu.h"
#include "events/platform.h"
#include "platform/audio/audio_device.h"
#include "platform/audio/effect_player.h"
#include "platform/audio/music_player.h"
#include "platform/audio/sound_file_access.h"
#include "platform/caption_cache.h"
#include "platform/desktop_calls.h"
#include "platform/event_loop.h"
#include "platform/fading_note.h"
#include "platform/font_files.h"
#include "platform/fonts.h"
#include "platform/gamepads.h"
#include "platform/key_codes.h"
#include "platform/key_state.h"
#include "platform/message_boxes.h"
#include "platform/pad_mappings.h"
#include "platform/pictures.h"
#include "platform/presenter.h"
#include "platform/screenshots.h"
#include "platform/sdl_session.h"
#include "platform/window.h"
#include "scene/form.h"
#include "store/notices.h"

namespace platform {

struct GamePlatformOptions {
  // The pictures and the icons; ends in '/'.
  std::string assets = {};
  WindowPlacement placement = {};
  // The titled window's size, for F11 from full screen.
  int framed_width = 800, framed_height = 600;
  // A pixel at this multiple of the standard resolution; none: the desktop's resolution.
  std::optional<double> scale = {};
  // A replay draws at its journal's scale (thousandths of a dot per inch) whatever the desktop's.
  std::optional<std::int32_t> journal_milli_dpi = {};
  events::Menu menu = {};
  KeyMap keys = {};
  bool pause_on_focus_loss = false;
  // Extra gamepad mappings, read when the pads are looked for; empty: none.
  std::string gamepad_mappings = {};
  // Starts SDL's video and fonts here; a test program that started them itself says no.
  bool start_sdl = true;
  // Opens the sound device; without it the game is silent.
  bool sound = true;
  int music_volume = 100, effects_volume = 100;
};

// What the window needs to be drawn into and to take input, built once it is open.
struct WindowParts {
  WindowParts(Window& window, scene::Form& form, Pictures& pictures, float twips_per_pixel,
              FontFiles font_files, const events::Clock& clock, events::Menu menu);

  Fonts fonts;
  CaptionCache captions;
  Presenter presenter;
  MessageBoxes boxes;
  FadingNote note;
  // Says what the window shows when it is no live game (a replay); hidden otherwise.
  FadingNote caption;
  Screenshots screenshots;
  KeyState keys;
  Gamepads pads;
  SdlEventLoop loop;
  SdlDesktopCalls desktop;
};

class GamePlatform {
 public:
  // Starts SDL, then what the first frame needs on the side (the pictures decode, the caption
  // faces are looked up) while the window opens; the sound device opens once the first frame
  // is up. The form gets its scale and size here; the event loop runs on
  // `clock`.
  GamePlatform(scene::Form& form, const events::Clock& clock, const GamePlatformOptions& options);
  GamePlatform(const GamePlatform&) = delete;
  GamePlatform& operator=(const GamePlatform&) = delete;
  ~GamePlatform();

  // False when SDL or the window could not start; it has said why.
  bool Ok() const { return parts_ != nullptr; }

  // What the program runs on, in play. The music engine is the music player; none without sound.
  events::Platform Calls();
  // A replay shown in this window: the journal's lines at their own pace, frames meanwhile.
  events::ReplayHooks ReplayHooks();
  // Has the effect decoded ahead of its first play.
  void PrepareEffect(const std::string& file);
  // The window leaves the screen at once, then it and everything drawn in it go; the sound
  // device is left for the process's end.
  void CloseWindow();
  // Another game in the window: its scene, built afresh, is drawn whole, nothing of the last
  // game's boxes or input is left for it, and the window is no longer see-through.
  void NewGame();

  // These need Ok().
  // What the store says of the player's files is shown in the window's note too, as it comes.
  void ShowNotices(store::Notices& notices);
  // Told after the player switched between full screen and the titled window: which it is now,
  // and the titled window's size.
  void OnWindowModeChanged(
      std::function<void(bool full_screen, events::WindowSize framed)> changed);

 private:
  // The tests that drive the window and its parts themselves.
  friend struct GamePlatformInside;

  // Stands in for the effects without a sound device.
  class Silence : public events::SoundCall {
   public:
    void sndPlaySoundA(const std::string&, unsigned) override {}
  };

  void OpenWindow(scene::Form& form, const GamePlatformOptions& options);

  const events::Clock& clock_;
  Pictures pictures_;
  std::optional<FontFiles> font_files_;  // handed to the fonts once the window is open
  PadMappingsFile pad_mappings_;         // handed to the pads at the first frame
  std::optional<SdlSession> sdl_;
  std::optional<audio::AudioDevice> audio_;
  std::optional<audio::SoundFiles> sound_files_;
  std::optional<audio::EffectPlayer> effects_;
  std::optional<audio::MusicPlayer> music_;
  Silence silence_;
  std::optional<Window> window_;
  std::unique_ptr<WindowParts> parts_;
};

}  // namespace platform
