// A game in the window: played live (and recorded), or a journal replayed; each run built,
// played and reported through one path.
#include "app/play.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <optional>
#include <string>

#include "app/held_music.h"
#include "events/journal.h"
#include "events/journal_file.h"
#include "events/journal_replay.h"
#include "events/program.h"
#include "events/recorder.h"
#include "events/run_ending.h"
#include "events/settings.h"
#include "game/game.h"
#include "game/records/remembered_switches.h"
#include "game/run_report.h"
#include "game/score/play_again.h"
#include "scene/restart.h"

namespace app {
namespace {

// How long the player's files may take once the window is gone; then the process ends
// whatever the disk does, and says what was left unfinished.
constexpr std::chrono::milliseconds kFilesAfterWindow(600);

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
  // Once the window is gone: the player's files finish, within a bound.
  std::function<void()> finish = [] {};
  // After play: whether the player asked for another game in the same window.
  std::function<bool()> again = [] { return false; };
  // Once the game has ended and none follows: the window leaves the screen. Headless: none.
  std::function<void()> close_window = [] {};
};

// Every game ends here: the program built, played to its end and reported; gives the status,
// or nothing when another game follows in the same window.
std::optional<int> PlayAndReport(scene::Form& form, const events::Comfort& comfort, const Run& run,
                                 const std::string& journal_name) {
  events::Program program(form, run.clock, run.parts, game::GameHandlers());
  program.game_end = run.game_end;
  program.comfort = comfort;
  program.SetTap(run.tap);
  run.play(program);
  if (run.again()) return std::nullopt;
  // The player asked the game to go: the window goes first, whatever the disk is doing.
  run.close_window();
  run.finish();
  if (const std::string fault = run.fault(); !fault.empty()) {
    std::fprintf(stderr, "starzap: %s: changed since it was checked, %s\n",
                 events::Printable(journal_name).c_str(), fault.c_str());
    return 2;
  }
  if (run.report) std::fputs(game::RunReport(form, *run.report).c_str(), stdout);
  return run.kept() ? 0 : 2;
}

// A journal replayed in the platform's window, or headless with none: no window, no sound.
int ReplayJournal(scene::Form& form, const events::Comfort& comfort,
                  platform::GamePlatform* platform, std::istream& journal,
                  const std::string& journal_name) {
  events::JournalReader reader(journal);
  events::VirtualClock journal_clock;
  events::JournalReplay replay(reader, form, journal_clock,
                               platform ? platform->ReplayHooks() : events::ReplayHooks{});
  // The journal stands in for the desktop, the boxes and the input; the window gives the sound
  // and the scene's parts when there is one.
  const std::optional<events::Platform> calls =
      platform ? std::optional(platform->Calls()) : std::nullopt;
  Run run{journal_clock,
          {.desktop = replay,
           .sound = calls ? calls->sound : replay,
           .dialogs = replay,
           .loop = replay,
           .scene = calls ? calls->scene : scene::Services{}},
          [&](events::Program& program) { replay.Play(program); }};
  run.report = &replay.Ending();
  run.fault = [&] { return reader.Error(); };
  if (platform) run.close_window = [platform] { platform->CloseWindow(); };
  // A journal holds one game: a replay never plays again.
  return *PlayAndReport(form, comfort, run, journal_name);
}

}  // namespace

int ReplayInWindow(scene::Form& form, const events::Comfort& comfort,
                   platform::GamePlatform& platform, std::istream& journal,
                   const std::string& journal_name) {
  return ReplayJournal(form, comfort, &platform, journal, journal_name);
}

int ReplayHeadless(std::istream& journal, const std::string& journal_name) {
  scene::Form form;
  // The player's settings are not read: the replay plays as the game was recorded.
  return ReplayJournal(form, events::Comfort{}, nullptr, journal, journal_name);
}

namespace {

// One live game from its start, as a fresh start plays it; its status, or nothing when the
// player asked for another.
std::optional<int> PlayGame(scene::Form& form, const events::Comfort& comfort,
                            platform::GamePlatform& platform, const events::Clock& clock,
                            const CommandLine& command_line, std::ofstream& record,
                            game::PlayerRecords& records) {
  const events::Platform calls = platform.Calls();
  // Only with play_again on does anything stand between the game and its boxes; --record
  // writes one game to its file.
  const bool may_play_again = comfort.play_again && !record.is_open();
  game::GameOverAnswer answer(calls.dialogs);
  events::Dialogs& dialogs = may_play_again ? answer : calls.dialogs;
  // Held until the remembered switches are set: music left off never sounds.
  HeldMusic held_music(*calls.scene.music);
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
  };
  // How every live game ends, journal or none: the window goes first, then the player's files
  // finish within a bound, unless the player asked for another game.
  const auto ending = [&](Run& run) {
    run.close_window = [&] { platform.CloseWindow(); };
    run.finish = [&] { records.Finish(std::chrono::steady_clock::now() + kFilesAfterWindow); };
    run.again = [&] { return may_play_again && answer.PlayAgain(); };
  };
  std::ostream* const kept_journal = records.StartGame(!record.is_open());
  std::ostream* const journal = record.is_open() ? &record : kept_journal;
  if (!journal) {
    Run run{clock,
            {.desktop = calls.desktop,
             .sound = calls.sound,
             .dialogs = dialogs,
             .loop = watch,
             .scene = scene},
            play,
            records.GameEnd(clock, comfort.play_again)};
    ending(run);
    return PlayAndReport(form, comfort, run, command_line.record);
  }
  events::Recorder recorder(*journal, form, clock, calls.desktop, dialogs);
  Run run{recorder,
          {.desktop = recorder,
           .sound = calls.sound,
           .dialogs = recorder,
           .loop = watch,
           .scene = scene},
          play,
          records.GameEnd(recorder, comfort.play_again),
          &recorder};
  ending(run);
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

int Play(scene::Form& form, const events::Comfort& comfort, platform::GamePlatform& platform,
         const events::Clock& clock, const CommandLine& command_line, std::ofstream& record,
         game::PlayerRecords& records) {
  // The next start opens as the player left it.
  platform.OnWindowModeChanged([&](bool full_screen, events::WindowSize framed) {
    events::Comfort now = comfort;
    now.full_screen = full_screen;
    now.window_size = framed;
    records.SettingsChanged(events::WrittenBack(now));
  });
  for (;;) {
    if (const std::optional<int> status =
            PlayGame(form, comfort, platform, clock, command_line, record, records)) {
      return *status;
    }
    // Another game in the same window, its size and full screen as they are: the scene as a
    // new start builds it, drawn whole.
    scene::RestartForm(form);
    platform.NewGame();
  }
}

}  // namespace app
