// Reading and changing the record of the games played.
#include "store/played_games.h"

#include <algorithm>

#include "store/damaged_file.h"
#include "store/file_io.h"
#include "store/games_folder.h"

namespace store {

// Turns the record's text into names and back, and replaces the file under a lock. Parsing is all
// or nothing: the first fault ends the loop and clears the names, so fault must be empty on entry.
// Change then moves the damaged file aside and goes on from an empty list, while Names reads
// without the lock and drops the fault.
std::vector<std::string> ParsePlayedGames(const std::string& text, std::string& fault) {
  std::vector<std::string> names;
  std::size_t line_number = 0, start = 0;
  while (start < text.size() && fault.empty()) {
    ++line_number;
    const std::size_t end = text.find('\n', start);
    const std::string_view line(text.data() + start,
                                (end == std::string::npos ? text.size() : end) - start);
    start = end == std::string::npos ? text.size() : end + 1;
    if (end == std::string::npos) {
      fault = "no line break at the end: the file is cut short";
    } else if (line_number == 1) {
      if (line != kPlayedGamesHeader) fault = "not a record of games played of this version";
    } else if (names.size() == kPlayedGamesMaxLines) {
      // Tested before a name is added, so 1000 names pass and the 1001st line is the fault.
      fault = "more than " + std::to_string(kPlayedGamesMaxLines) + " games";
    } else if (!IsOwnJournalName(line)) {
      fault = "not a kept game's name";
    } else {
      names.emplace_back(line);
    }
  }
  if (line_number == 0) fault = "empty file";
  if (!fault.empty()) {
    fault = "line " + std::to_string(std::max<std::size_t>(line_number, 1)) + ": " + fault;
    names.clear();
  }
  return names;
}

std::string FormatPlayedGames(const std::vector<std::string>& names) {
  std::string text = std::string(kPlayedGamesHeader) + "\n";
  for (const std::string& name : names) text += name + "\n";
  return text;
}

PlayedGames::PlayedGames(const std::filesystem::path& data_folder, Notices& notices)
    : folder_(data_folder), path_(data_folder / "games-played"), notices_(notices) {}

std::vector<std::string> PlayedGames::Names() const {
  const FileText file = ReadSmallFile(path_, kPlayedGamesMaxBytes);
  std::string fault;
  return file.state == FileText::State::Read ? ParsePlayedGames(file.text, fault)
                                             : std::vector<std::string>();
}

void PlayedGames::Change(const std::function<void(std::vector<std::string>&)>& change) {
  const auto cannot = [&](const std::string& why) {
    notices_.Once("games-played", "cannot keep the record of the games played in " +
                                      path_.string() + " (" + why + ")");
  };
  if (const std::string why = MakeFolder(folder_); !why.empty()) return cannot(why);
  // Held until the function returns, so the read, the change and the write are one step to another
  // run that takes the same lock.
  const FileLock lock(path_);
  if (!lock.Held()) return cannot(lock.Why());
  RemoveLeftovers(path_);
  const FileText file = ReadSmallFile(path_, kPlayedGamesMaxBytes);
  // Starts as the reader's own reason, so a file that could not be read is treated like one that
  // did not parse.
  std::string fault = file.why;
  std::vector<std::string> names;
  if (file.state == FileText::State::Read) names = ParsePlayedGames(file.text, fault);
  if (!fault.empty()) {
    const DamagedFile damaged(path_, fault, true);
    // Going on here would write a new record over the damaged one, so the change is given up
    // instead.
    if (!damaged.Moved()) return cannot(fault + ", and it cannot be moved aside");
    damaged.Say(notices_, "and the games it named are left in games/ for good");
  }
  change(names);
  if (const std::string why = WriteAtomically(path_, FormatPlayedGames(names)); !why.empty()) {
    cannot(why);
  }
}

}  // namespace store
