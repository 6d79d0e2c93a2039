// Starzap: sets up SDL and the platform layer, then runs the game until its window closes.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "events/clock.h"
#include "events/comfort.h"
#include "events/command_line.h"
#include "events/journal_file.h"
#include "events/program.h"
#include "events/recorder.h"
#include "events/replay.h"
#include "game/game.h"
#include "game/headless_replay.h"
#include "game/run_report.h"
#include "platform/audio/audio_device.h"
#include "platform/audio/effect_player.h"
#include "platform/audio/music_player.h"
#include "platform/audio/sound_files.h"
#include "platform/caption_cache.h"
#include "platform/desktop_dpi.h"
#include "platform/event_loop.h"
#include "platform/fonts.h"
#include "platform/gamepads.h"
#include "platform/hang_up.h"
#include "platform/key_codes.h"
#include "platform/key_repeat.h"
#include "platform/message_boxes.h"
#include "platform/pictures.h"
#include "platform/presenter.h"
#include "platform/replay_window.h"
#include "platform/startup.h"
#include "platform/window.h"
#include "platform/window_system.h"
#include "scene/form.h"

namespace {

// The journals a run reads or writes, opened and checked before any window.
struct Journals {
  std::ifstream replay;
  std::ofstream record;
};

// Opens the window and plays until it closes (from the player, or from a journal); false if
// the window cannot open. The window and everything drawn in it are gone when this returns.
bool RunGame(const events::CommandLine& command_line, const events::Comfort& comfort,
             const std::string& config, Journals& journals, scene::Form& form,
             platform::Pictures& pictures, platform::FontFiles font_files,
             const std::string& assets, platform::audio::EffectPlayer& effects,
             platform::audio::MusicPlayer& music) {
  // A titled window of --window's size for this run, or as the settings ask; else full screen,
  // and F11 gives that window.
  const events::WindowSize framed =
      command_line.window.value_or(comfort.window.value_or(events::WindowSize{800, 600}));
  platform::WindowPlacement placement{command_line.display};
  if (command_line.window || !comfort.full_screen)
    placement = {command_line.display, framed.width, framed.height};
  platform::Window window("Form1", assets + "icon.png", placement);
  if (!window.Ok()) return false;
  window.SetFramedSize(framed.width, framed.height);
  int width = 0, height = 0;
  window.Size(width, height);
  // Twips keep their size in inches: 1440 to the inch at the desktop's resolution, or at the
  // scale asked for.
  const float twips_per_pixel =
      command_line.scale ? static_cast<float>(scene::kStandardTwipsPerPixel / *command_line.scale)
                         : 1440 / platform::DesktopDotsPerInch(window.Handle());
  form.SetTwipsPerPixel(twips_per_pixel);

  platform::Fonts fonts(twips_per_pixel, std::move(font_files));
  platform::CaptionCache captions(fonts);
  platform::Presenter presenter(window, form, pictures, captions);
  platform::MessageBoxes boxes(fonts,
                               [&](const scene::PixelRect& area) { presenter.Invalidate(area); });
  presenter.SetBoxes(&boxes);
  window.OnRedrawAll([&] { presenter.RedrawAll(); });
  boxes.SetWindowSize(width, height);

  form.SetSizeInPixels(width, height);
  form.AttachWindow(&window);
  form.AttachPainter(&presenter);
  form.AttachTextMeasurer(&fonts);
  // Before Start: Form_Load gives the music player its file. MediaPlayer1 is never given one
  // and so needs no engine: its pause flag alone is all the game touches.
  form.MediaPlayer2.SetEngine(&music);

  events::SteadyClock clock;
  platform::KeyState keys;
  platform::Gamepads pads(keys);
  // Looking for gamepads waits until the first frame is up, so it never delays it.
  presenter.OnFirstFrame([&] {
    platform::StampFirstFrame();
    pads.Open(platform::DesktopKeyRepeat(window.Handle()),
              config.empty() ? std::string() : config + "gamecontrollerdb.txt");
  });
  platform::EventLoop loop(window, form, presenter, boxes, keys, pads, clock);
  loop.SetComfort(platform::KeyMap(comfort.key_left, comfort.key_right, comfort.key_fire),
                  comfort.pause_on_focus_loss);
  platform::WindowSystem user32(window, keys, form, game::GameHandlers().menu);
  if (journals.replay.is_open()) {
    events::JournalReader reader(journals.replay);
    events::VirtualClock journal_clock;
    events::Replay replay(reader, form, journal_clock,
                          platform::WindowedReplayHooks(window, presenter, boxes, user32, clock));
    events::Program program(form, journal_clock, {replay, effects, replay, replay},
                            game::GameHandlers());
    program.comfort = comfort;
    replay.Play(program);
    std::fputs(game::RunReport(form, replay.Ending()).c_str(), stdout);
    return true;
  }
  if (journals.record.is_open()) {
    events::Recorder recorder(journals.record, form, clock, user32, boxes);
    events::Program program(form, recorder, {recorder, effects, recorder, loop},
                            game::GameHandlers());
    program.SetTap(&recorder);
    program.comfort = comfort;
    program.Start();
    effects.Prepare(program.vars.ShotSoundFile);
    effects.Prepare(program.vars.HitSoundFile);
    program.Run();
    std::fputs(game::RunReport(form, recorder.Ending()).c_str(), stdout);
    return true;
  }
  events::Program program(form, clock, {user32, effects, boxes, loop}, game::GameHandlers());
  program.comfort = comfort;
  program.Start();
  // Form_Load has named the effects: they decode on the sound thread before the first shot.
  effects.Prepare(program.vars.ShotSoundFile);
  effects.Prepare(program.vars.HitSoundFile);
  program.Run();
  return true;
}

// The player's settings folder, as the XDG rules place it; empty when there is no home.
std::string ConfigFolder() {
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg == '/') {
    return std::string(xdg) + "/starzap/";
  }
  if (const char* home = std::getenv("HOME"); home && *home) {
    return std::string(home) + "/.config/starzap/";
  }
  return {};
}

// The comfort settings from `key = value` pairs, later ones over earlier ones (the settings
// file's, then the command line's); each value that will not do is named and its default used.
events::Comfort ComfortSettings(const std::vector<std::pair<std::string, std::string>>& settings) {
  events::Comfort comfort;
  for (const auto& [key, value] : settings) {
    const std::string fault = events::SetComfort(comfort, key, value, platform::CheckGameKeyName);
    if (!fault.empty()) std::fprintf(stderr, "starzap: %s\n", fault.c_str());
  }
  return comfort;
}

}  // namespace

int main(int argc, char** argv) {
  const events::CommandLine command_line =
      events::ParseCommandLine(events::CommandLineWords(argc, argv));
  if (!command_line.error.empty()) {
    std::fprintf(stderr, "starzap: %s\n%s", command_line.error.c_str(), events::Usage().c_str());
    return 2;
  }
  if (command_line.help) {
    std::fputs(events::Usage().c_str(), stdout);
    return 0;
  }
  if (command_line.version) {
    std::printf("starzap %s\n", STARZAP_VERSION);
    return 0;
  }
  const events::Comfort comfort = ComfortSettings(command_line.settings);
  // A replay with no window touches nothing of SDL.
  if (command_line.headless) {
    return game::ReplayHeadless(command_line.replay, std::cout, std::cerr);
  }
  // Journals are checked and opened before any window: a bad one costs nothing else.
  Journals journals;
  if (!command_line.replay.empty()) {
    const std::string fault = events::OpenCheckedJournal(command_line.replay, journals.replay);
    if (!fault.empty()) {
      std::fprintf(stderr, "starzap: %s: %s\n", command_line.replay.c_str(), fault.c_str());
      return 2;
    }
  }
  if (!command_line.record.empty()) {
    journals.record.open(command_line.record, std::ios::binary | std::ios::trunc);
    if (!journals.record) {
      std::fprintf(stderr, "starzap: %s: cannot be written\n", command_line.record.c_str());
      return 2;
    }
  }
  const std::string assets = platform::AssetsFolder(STARZAP_DATA_DIR);
  scene::Form form;
  if (const auto missing = platform::MissingPictures(form, assets); !missing.empty()) {
    std::string names, places;
    for (const std::string& name : missing) names += (names.empty() ? "" : ", ") + name;
    for (const std::string& folder : platform::AssetsFolders(STARZAP_DATA_DIR)) {
      places += (places.empty() ? "" : ", ") + folder;
    }
    std::fprintf(stderr, "starzap: broken install: %s not found in %s (looked in %s)\n",
                 names.c_str(), assets.c_str(), places.c_str());
    return 1;
  }
  // The pictures decode and the caption faces are looked up on the side while SDL starts and
  // the window opens.
  platform::Pictures pictures(assets);
  pictures.Preload(form);
  platform::FontFiles font_files;
  platform::SdlSession sdl;
  if (!sdl.Ok()) return 1;
  platform::EndOnHangUp();
  // The sound device opens in the background while the window comes up; the players catch
  // up once it is open. The sound files are looked for here and then in the assets folder.
  platform::audio::AudioDevice audio;
  audio.SetVolumes(comfort.music_volume, comfort.effects_volume);
  const platform::audio::SoundFiles sound_files(assets);
  platform::audio::EffectPlayer effects(audio, sound_files);
  platform::audio::MusicPlayer music(audio, sound_files);

  const bool played = RunGame(command_line, comfort, ConfigFolder(), journals, form, pictures,
                              std::move(font_files), assets, effects, music);
  // The window is gone. Closing the sound device would keep the process here another tenth
  // of a second or more while SDL drains sound nobody hears, and for good while a device
  // that never answers is still being opened on the sound thread: the program ends here,
  // and the system closes what it held.
  std::exit(played ? 0 : 1);
}
