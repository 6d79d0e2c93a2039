// Starzap: reads the command line and the player's settings, then plays, records or replays one
// game on the platform GamePlatform wires together.
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iostream>
#include <new>
#include <optional>
#include <string>
#include <system_error>

#include "app/command_line.h"
#include "events/clock.h"
#include "events/comfort.h"
#include "events/journal.h"
#include "events/journal_file.h"
#include "events/platform.h"
#include "events/program.h"
#include "events/recorder.h"
#include "events/replay.h"
#include "events/run_ending.h"
#include "game/game.h"
#include "game/headless_replay.h"
#include "game/records/held_music.h"
#include "game/records/player_records.h"
#include "game/records/remembered_switches.h"
#include "game/records/scores_listing.h"
#include "game/run_report.h"
#include "platform/game_platform.h"
#include "platform/key_codes.h"
#include "platform/resource_limits.h"
#include "platform/startup.h"
#include "scene/form.h"
#include "store/places.h"

namespace {

// The journals a run reads or writes, opened and checked before any window.
struct Journals {
  std::ifstream replay;
  std::ofstream record;
  // The scale the replayed game ran at, from its journal: the window draws at it too, so its
  // captions fit the places the game gives them.
  std::optional<std::int32_t> replay_milli_dpi;
};

// The first scale a checked journal gives before its start; the file is read again from its top.
std::int32_t JournalScale(std::ifstream& in) {
  std::int32_t milli_dpi = events::kJournalStandardMilliDpi;
  events::JournalReader reader(in);
  while (const std::optional<events::JournalEntry> entry = reader.Next()) {
    if (entry->kind == events::JournalKind::Dpi) milli_dpi = entry->a;
    if (entry->kind == events::JournalKind::Start) break;
  }
  in.clear();
  in.seekg(0);
  return milli_dpi;
}

// Checks the journal to replay and opens the one to record; false (said why) if one will not do.
bool OpenJournals(const app::CommandLine& command_line, Journals& journals) {
  if (!command_line.replay.empty()) {
    const std::string fault = events::OpenCheckedJournal(command_line.replay, journals.replay);
    if (!fault.empty()) {
      std::fprintf(stderr, "starzap: %s: %s\n", events::Printable(command_line.replay).c_str(),
                   fault.c_str());
      return false;
    }
    journals.replay_milli_dpi = JournalScale(journals.replay);
  }
  if (!command_line.record.empty()) {
    journals.record.open(command_line.record, std::ios::binary | std::ios::trunc);
    if (!journals.record) {
      std::fprintf(stderr, "starzap: %s: cannot be written (%s)\n",
                   events::Printable(command_line.record).c_str(), std::strerror(errno));
      return false;
    }
  }
  return true;
}

// The platform this run asks for, from its command line over the player's settings.
platform::GamePlatformOptions PlatformOptions(const app::CommandLine& command_line,
                                              const events::Comfort& comfort,
                                              const Journals& journals, const std::string& assets,
                                              const store::Places& player_folders) {
  // A titled window of --window's size for this run, or as the settings ask; else full screen,
  // and F11 gives that window.
  const events::WindowSize framed =
      command_line.window.value_or(comfort.window.value_or(events::WindowSize{800, 600}));
  platform::GamePlatformOptions options{
      .assets = assets,
      .placement = {command_line.display},
      .framed_width = framed.width,
      .framed_height = framed.height,
      .scale = command_line.scale,
      .journal_milli_dpi = journals.replay_milli_dpi,
      .menu = game::GameHandlers().menu,
      .keys = platform::KeyMap(comfort.key_left, comfort.key_right, comfort.key_fire),
      .pause_on_focus_loss = comfort.pause_on_focus_loss,
      .gamepad_mappings = player_folders.config
                              ? player_folders.config->string() + "/gamecontrollerdb.txt"
                              : std::string(),
      .music_volume = comfort.music_volume,
      .effects_volume = comfort.effects_volume};
  if (command_line.window || !comfort.full_screen) {
    options.placement = {command_line.display, framed.width, framed.height};
  }
  return options;
}

// One run of the game: what its program runs on, how it is played, and how it ends.
struct Run {
  const events::Clock& clock;
  events::Platform parts;
  std::function<void(events::Program&)> play;
  events::GameEnd* game_end = nullptr;
  events::DeliveryTap* tap = nullptr;
  // How the run ended, reported with its score when given.
  const events::RunEnding* report = nullptr;
  // After play: what voids the report (a replayed file that changed on the way), if anything.
  std::function<std::string()> fault = [] { return std::string(); };
  // Whether the journal written is whole; the exit status says so.
  std::function<bool()> kept = [] { return true; };
};

// Every run ends here: the program built, played to its end and reported; gives the status.
int PlayAndReport(scene::Form& form, const events::Comfort& comfort, const Run& run,
                  const std::string& journal_name) {
  events::Program program(form, run.clock, run.parts, game::GameHandlers());
  program.game_end = run.game_end;
  program.comfort = comfort;
  program.SetTap(run.tap);
  run.play(program);
  if (const std::string fault = run.fault(); !fault.empty()) {
    std::fprintf(stderr, "starzap: %s: changed since it was checked, %s\n",
                 events::Printable(journal_name).c_str(), fault.c_str());
    return 2;
  }
  if (run.report) std::fputs(game::RunReport(form, *run.report).c_str(), stdout);
  return run.kept() ? 0 : 2;
}

// The replayed journal in the window, at its own pace.
int Replay(scene::Form& form, const events::Comfort& comfort, platform::GamePlatform& platform,
           std::ifstream& journal, const std::string& journal_name) {
  events::JournalReader reader(journal);
  events::VirtualClock journal_clock;
  events::Replay replay(reader, form, journal_clock, platform.ReplayHooks());
  const events::Platform calls = platform.Calls();
  Run run{journal_clock,
          {replay, calls.sound, replay, replay, calls.scene},
          [&](events::Program& program) { replay.Play(program); }};
  run.report = &replay.Ending();
  run.fault = [&] { return reader.Error(); };
  return PlayAndReport(form, comfort, run, journal_name);
}

// A live game, recorded as it is played: into the file asked for, or kept for the player.
int Play(scene::Form& form, const events::Comfort& comfort, platform::GamePlatform& platform,
         const events::Clock& clock, const app::CommandLine& command_line, std::ofstream& record,
         game::PlayerRecords& records) {
  platform::Window& window = platform.GameWindow();
  // The next start opens as the player left it.
  platform.Parts().loop.OnWindowModeChanged([&] {
    int w = 0, h = 0;
    window.FramedSize(w, h);
    records.SettingsChanged({{"full_screen", window.FullScreen() ? "on" : "off"},
                             {"window_size", std::to_string(w) + "x" + std::to_string(h)}});
  });
  const events::Platform calls = platform.Calls();
  // Held until the remembered switches are set: music left off never sounds.
  game::HeldMusic held_music(*calls.scene.music);
  scene::Services scene = calls.scene;
  scene.music = &held_music;
  game::SwitchesWatch watch(calls.loop, form, [&](const game::SwitchStates& changed) {
    records.SwitchesChanged(changed);
  });
  const auto play = [&](events::Program& program) {
    program.Start();
    // Form_Load has named the effects: they decode on the sound thread before the first shot.
    platform.PrepareEffect(program.vars.ShotSoundFile);
    platform.PrepareEffect(program.vars.HitSoundFile);
    // After start-up: the switches left off are turned off before the first tick.
    game::SetSwitches(program, records.Switches(command_line.switches));
    held_music.Release();
    watch.Watch();
    program.Run();
    records.Finish();
  };
  std::ostream* const kept_journal = records.StartGame(!record.is_open());
  std::ostream* const journal = record.is_open() ? &record : kept_journal;
  if (!journal) {
    const Run run{clock,
                  {calls.desktop, calls.sound, calls.dialogs, watch, scene},
                  play,
                  records.GameEnd(clock)};
    return PlayAndReport(form, comfort, run, command_line.record);
  }
  events::Recorder recorder(*journal, form, clock, calls.desktop, calls.dialogs);
  Run run{recorder,
          {recorder, calls.sound, recorder, watch, scene},
          play,
          records.GameEnd(recorder),
          &recorder};
  if (record.is_open()) {
    recorder.OnWriteFailure([&] {
      std::fprintf(stderr, "starzap: %s: cannot be written (%s); playing on without a journal\n",
                   events::Printable(command_line.record).c_str(), std::strerror(errno));
    });
    run.report = &recorder.Ending();
    run.kept = [&] { return recorder.Kept(); };
  }
  return PlayAndReport(form, comfort, run, command_line.record);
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
  app::CommandLine command_line = app::ParseCommandLine(app::CommandLineWords(argc, argv));
  if (!command_line.error.empty()) {
    std::fprintf(stderr, "starzap: %s\n%s", command_line.error.c_str(), app::Usage().c_str());
    return 2;
  }
  if (command_line.help) {
    std::fputs(app::Usage().c_str(), stdout);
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
  if (!OpenJournals(command_line, journals)) return 2;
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
  events::SteadyClock clock;
  platform::GamePlatform platform(
      form, clock, PlatformOptions(command_line, comfort, journals, assets, player_folders));
  int status = 1;
  if (platform.Ok()) {
    status = journals.replay.is_open()
                 ? Replay(form, comfort, platform, journals.replay, command_line.replay)
                 : Play(form, comfort, platform, clock, command_line, journals.record, records);
  }
  platform.CloseWindow();
  // The window is gone. Closing the sound device would keep the process here another tenth
  // of a second or more while SDL drains sound nobody hears, and for good while a device
  // that never answers is still being opened on the sound thread: the program ends here,
  // and the system closes what it held.
  std::exit(status);
}
