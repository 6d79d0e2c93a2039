// Starzap: sets up SDL and the platform layer, then runs the game until its window closes.
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <new>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "events/clock.h"
#include "events/comfort.h"
#include "events/command_line.h"
#include "events/journal.h"
#include "events/journal_file.h"
#include "events/program.h"
#include "events/recorder.h"
#include "events/replay.h"
#include "game/game.h"
#include "game/headless_replay.h"
#include "game/records/held_music.h"
#include "game/records/player_records.h"
#include "game/records/remembered_switches.h"
#include "game/records/scores_listing.h"
#include "game/run_report.h"
#include "platform/audio/audio_device.h"
#include "platform/audio/effect_player.h"
#include "platform/audio/music_player.h"
#include "platform/audio/sound_file_access.h"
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
#include "platform/resource_limits.h"
#include "platform/startup.h"
#include "platform/window.h"
#include "platform/window_system.h"
#include "scene/form.h"
#include "store/places.h"

namespace {

// The journals a run reads or writes, opened and checked before any window.
struct Journals {
  std::ifstream replay;
  std::ofstream record;
  // The scale the replayed game ran at, from its journal: the window draws at it too, so its
  // captions fit the places the game gives them.
  std::int32_t replay_milli_dpi = events::kJournalStandardMilliDpi;
};

// The first scale a checked journal gives before its start; the file is read again from its top.
std::int32_t JournalScale(std::ifstream& in) {
  std::int32_t milli_dpi = events::kJournalStandardMilliDpi;
  events::JournalReader reader(in);
  while (const std::optional<events::JournalEntry> entry = reader.Next()) {
    if (entry->kind == events::JournalKind::Dpi) milli_dpi = entry->milli_dpi;
    if (entry->kind == events::JournalKind::Start) break;
  }
  in.clear();
  in.seekg(0);
  return milli_dpi;
}

// Opens the window and plays until it closes (from the player, or from a journal); returns the
// exit status: 1 if the window cannot open, 2 if a journal failed on the way. The window and
// everything drawn in it are gone when this returns.
int RunGame(const events::CommandLine& command_line, const events::Comfort& comfort,
            const std::string& config, Journals& journals, scene::Form& form,
            platform::Pictures& pictures, platform::FontFiles font_files, const std::string& assets,
            platform::audio::EffectPlayer& effects, platform::audio::MusicPlayer& music,
            game::PlayerRecords& records) {
  // A titled window of --window's size for this run, or as the settings ask; else full screen,
  // and F11 gives that window.
  const events::WindowSize framed =
      command_line.window.value_or(comfort.window.value_or(events::WindowSize{800, 600}));
  platform::WindowPlacement placement{command_line.display};
  if (command_line.window || !comfort.full_screen)
    placement = {command_line.display, framed.width, framed.height};
  // The desktop shows the game's name; Form1's own caption stays as the layout has it.
  platform::Window window(
      "Starzap", {assets + "icon.png", assets + "icon-64.png", assets + "icon-128.png"}, placement);
  if (!window.Ok()) return 1;
  if (const std::string problem = platform::ColourDepthProblem(window.Handle()); !problem.empty()) {
    std::fprintf(stderr, "starzap: %s\n", problem.c_str());
    return 1;
  }
  window.SetFramedSize(framed.width, framed.height);
  int width = 0, height = 0;
  window.Size(width, height);
  // Twips keep their size in inches: 1440 to the inch at the desktop's resolution, or at the
  // scale asked for; a replay's at the scale of its journal.
  const double dots_per_inch = command_line.scale
                                   ? platform::kStandardDotsPerInch * *command_line.scale
                                   : platform::DesktopDotsPerInch(window.Handle());
  // Through the journal's unit, so that a replay converts exactly as this run does.
  const float twips_per_pixel = events::TwipsPerPixelAt(
      journals.replay.is_open() ? journals.replay_milli_dpi
                                : static_cast<std::int32_t>(std::lround(dots_per_inch * 1000)));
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
    // A window manager does not always hand the keyboard to a new window (one start in three
    // under openbox once went without it): the game asks for it once it shows.
    SDL_RaiseWindow(window.Handle());
    pads.Open(platform::DesktopKeyRepeat(window.Handle()),
              config.empty() ? std::string() : config + "gamecontrollerdb.txt");
  });
  platform::EventLoop loop(window, form, presenter, boxes, keys, pads, clock);
  loop.SetComfort(platform::KeyMap(comfort.key_left, comfort.key_right, comfort.key_fire),
                  comfort.pause_on_focus_loss);
  platform::WindowSystem user32(window, keys, form, game::GameHandlers().menu, boxes);
  if (journals.replay.is_open()) {
    events::JournalReader reader(journals.replay);
    events::VirtualClock journal_clock;
    events::Replay replay(reader, form, journal_clock,
                          platform::WindowedReplayHooks(window, presenter, boxes, user32, clock));
    events::Program program(form, journal_clock, {replay, effects, replay, replay},
                            game::GameHandlers());
    program.comfort = comfort;
    replay.Play(program);
    if (!reader.Error().empty()) {
      std::fprintf(stderr, "starzap: %s: changed since it was checked, %s\n",
                   events::Printable(command_line.replay).c_str(), reader.Error().c_str());
      return 2;
    }
    std::fputs(game::RunReport(form, replay.Ending()).c_str(), stdout);
    return 0;
  }
  // The next start opens as the player left it.
  loop.OnWindowModeChanged([&] {
    int w = 0, h = 0;
    window.FramedSize(w, h);
    records.SettingsChanged({{"full_screen", window.FullScreen() ? "on" : "off"},
                             {"window_size", std::to_string(w) + "x" + std::to_string(h)}});
  });
  // Held until the remembered switches are set: music left off never sounds.
  game::HeldMusic held_music(music);
  form.MediaPlayer2.SetEngine(&held_music);
  // A live game is recorded as it is played: into the file asked for, or kept for the player.
  std::ostream* const kept_journal = records.StartGame(!journals.record.is_open());
  std::ostream* const journal = journals.record.is_open() ? &journals.record : kept_journal;
  game::SwitchesWatch watch(
      loop, form, [&](const game::SwitchStates& changed) { records.SwitchesChanged(changed); });
  // After start-up: the switches left off are turned off before the first tick.
  const auto start = [&](events::Program& program) {
    program.Start();
    // Form_Load has named the effects: they decode on the sound thread before the first shot.
    effects.Prepare(program.vars.ShotSoundFile);
    effects.Prepare(program.vars.HitSoundFile);
    game::SetSwitches(program, records.Switches(command_line.switches));
    held_music.Release();
    watch.Watch();
  };
  if (journal) {
    events::Recorder recorder(*journal, form, clock, user32, boxes);
    events::Program program(form, recorder, {recorder, effects, recorder, watch},
                            game::GameHandlers());
    program.game_end = records.GameEnd(recorder);
    program.comfort = comfort;
    program.SetTap(&recorder);
    if (journals.record.is_open()) {
      recorder.OnWriteFailure([&] {
        std::fprintf(stderr, "starzap: %s: cannot be written (%s); playing on without a journal\n",
                     events::Printable(command_line.record).c_str(), std::strerror(errno));
      });
    }
    start(program);
    program.Run();
    records.Finish();
    if (!journals.record.is_open()) return 0;
    std::fputs(game::RunReport(form, recorder.Ending()).c_str(), stdout);
    return recorder.Kept() ? 0 : 2;
  }
  events::Program program(form, clock, {user32, effects, boxes, watch}, game::GameHandlers());
  program.game_end = records.GameEnd(clock);
  program.comfort = comfort;
  start(program);
  program.Run();
  records.Finish();
  return 0;
}

}  // namespace

int Main(int argc, char** argv);

// Threads and memory that run out at start-up end the game with a line saying so, not an abort.
int main(int argc, char** argv) {
  try {
    return Main(argc, argv);
  } catch (const std::bad_alloc&) {
    std::fputs("starzap: out of memory\n", stderr);
  } catch (const std::system_error& error) {
    std::fprintf(stderr, "starzap: cannot start a thread or open a file: %s\n", error.what());
  }
  return 1;
}

int Main(int argc, char** argv) {
  // A report or journal written to a pipe nobody reads any more fails like a full disk, and is
  // said so, rather than killing the game mid-play. A handler that does nothing rather than
  // ignoring the signal: a program a library starts gets the default back.
  std::signal(SIGPIPE, [](int) {});
  events::CommandLine command_line = events::ParseCommandLine(events::CommandLineWords(argc, argv));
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
  const store::Places player_folders = store::FindPlaces();
  game::PlayerRecords records(player_folders, std::cerr);
  if (command_line.scores) {
    std::fputs(game::ScoresListing(records.Scores()).c_str(), stdout);
    return 0;
  }
  if (!command_line.replay_kept.empty()) {
    command_line.replay = records.KeptGame(command_line.replay_kept).string();
    if (command_line.replay.empty()) {
      std::fprintf(stderr, "starzap: no kept game to replay\n");
      return 2;
    }
  }
  // A replay with no window touches nothing of SDL, nor the player's settings.
  if (command_line.headless) {
    return game::ReplayHeadless(command_line.replay, std::cout, std::cerr);
  }
  const events::Comfort comfort =
      records.Comfort(command_line.settings, platform::CheckGameKeyName);
  // Journals are checked and opened before any window: a bad one costs nothing else.
  Journals journals;
  if (!command_line.replay.empty()) {
    const std::string fault = events::OpenCheckedJournal(command_line.replay, journals.replay);
    if (!fault.empty()) {
      std::fprintf(stderr, "starzap: %s: %s\n", events::Printable(command_line.replay).c_str(),
                   fault.c_str());
      return 2;
    }
    journals.replay_milli_dpi = JournalScale(journals.replay);
  }
  if (!command_line.record.empty()) {
    journals.record.open(command_line.record, std::ios::binary | std::ios::trunc);
    if (!journals.record) {
      std::fprintf(stderr, "starzap: %s: cannot be written (%s)\n",
                   events::Printable(command_line.record).c_str(), std::strerror(errno));
      return 2;
    }
  }
  if (const std::string problem = platform::ResourceLimitProblem(); !problem.empty()) {
    std::fprintf(stderr, "starzap: %s\n", problem.c_str());
    return 1;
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

  const std::string config =
      player_folders.config ? player_folders.config->string() + "/" : std::string();
  const int status = RunGame(command_line, comfort, config, journals, form, pictures,
                             std::move(font_files), assets, effects, music, records);
  // The window is gone. Closing the sound device would keep the process here another tenth
  // of a second or more while SDL drains sound nobody hears, and for good while a device
  // that never answers is still being opened on the sound thread: the program ends here,
  // and the system closes what it held.
  std::exit(status);
}
