// Starzap: reads the command line and the player's settings, checks what a run needs before any
// window, then builds the platform and plays, records or replays one game on it (or, with
// play_again, more games one after another in the same window).
#include <fcntl.h>

#include <cerrno>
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

#include "app/command_line.h"
#include "app/play.h"
#include "events/clock.h"
#include "events/comfort.h"
#include "events/journal.h"
#include "events/journal_file.h"
#include "game/game.h"
#include "game/records/player_records.h"
#include "game/records/scores_listing.h"
#include "platform/assets_folder.h"
#include "platform/game_platform.h"
#include "platform/key_codes.h"
#include "platform/resource_limits.h"
#include "platform/say_without_terminal.h"
#include "scene/form.h"
#include "store/places.h"

namespace {

// The journals a run reads or writes, opened and checked before any window.
struct Journals {
  events::JournalFile replay;
  std::ofstream record;
  // The scale the replayed game ran at, from its journal: the window draws at it too, so its
  // captions fit the places the game gives them.
  std::optional<std::int32_t> replay_milli_dpi;
};

// The first scale a checked journal gives before its start; the file is read again from its top.
std::int32_t JournalScale(std::istream& in) {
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
  const events::WindowSize framed = command_line.window.value_or(comfort.window_size);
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

// Descriptors 0 to 2 left closed by whoever started the game would be taken by the next files
// it opens (a kept journal, the X connection), and a notice meant for standard error would be
// written into them. They are opened on /dev/null first; false if even that fails.
bool OpenStandardDescriptors() {
  for (int fd = 0; fd <= 2; ++fd) {
    if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    // The lower ones are open, so this one is the lowest free.
    if (::open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY) != fd) return false;
  }
  return true;
}

// Prints what the player asked for on standard output; a write that fails (a full disk, a
// closed pipe) is said, and the status says so too: 0, or 1.
int PrintAnswer(const std::string& text) {
  if (std::fputs(text.c_str(), stdout) >= 0 && std::fflush(stdout) == 0) return 0;
  std::fprintf(stderr, "starzap: cannot write to standard output: %s\n", std::strerror(errno));
  return 1;
}

}  // namespace

int Main(int argc, char** argv);

// Threads and memory that run out at start-up end the game with a line saying so, not an abort.
int main(int argc, char** argv) {
  // Before anything else is opened.
  if (!OpenStandardDescriptors()) return 1;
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
  if (command_line.help) return PrintAnswer(app::Usage());
  if (command_line.version) return PrintAnswer(std::string("starzap ") + STARZAP_VERSION + "\n");
  const store::Places player_folders = store::FindPlaces();
  game::PlayerRecords records(player_folders, std::cerr);
  if (command_line.scores) return PrintAnswer(game::ScoresListing(records.Scores()));
  if (!command_line.replay_kept.empty()) {
    command_line.replay = records.KeptGame(command_line.replay_kept).string();
    if (command_line.replay.empty()) {
      std::fprintf(stderr, "starzap: no kept game to replay\n");
      // The desktop entry's actions start a replay with no terminal to read that.
      if (!command_line.headless) {
        platform::SayWithoutTerminal("There is no kept game to replay yet: play one first.");
      }
      return 2;
    }
  }
  // A replay with no window touches nothing of SDL, nor the player's settings.
  if (command_line.headless) {
    Journals journals;
    if (!OpenJournals(command_line, journals)) return 2;
    return app::ReplayHeadless(journals.replay, command_line.replay);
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
    // Said before the window opened or while it is open, shown in it: a player who started
    // the game from a menu sees no standard error.
    platform.ShowNotices(records.Notices());
    status =
        journals.replay.is_open()
            ? app::ReplayInWindow(form, comfort, platform, journals.replay, command_line.replay)
            : app::Play(form, comfort, platform, clock, command_line, journals.record, records);
  }
  platform.CloseWindow();
  // The window is gone. Closing the sound device would keep the process here another tenth
  // of a second or more while SDL drains sound nobody hears, and for good while a device
  // that never answers is still being opened on the sound thread: the program ends here,
  // and the system closes what it held.
  std::exit(status);
}
