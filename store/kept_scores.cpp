// The table's disk work, posted to the store's thread.
#include "store/kept_scores.h"

namespace store {
namespace {

// A damaged table may have been all that named some games: they are no longer looked after,
// so never removed (all of them when what it named cannot be known).
void Spare(PlayedGames& played, const TableRead& read) {
  if (read.whole || played.Names().empty()) return;
  played.Change([&](std::vector<std::string>& names) {
    if (!read.left_out) return names.clear();
    const std::set<std::string> named = OwnJournalNamesIn(*read.left_out);
    std::erase_if(names, [&](const std::string& name) { return named.contains(name); });
  });
}

}  // namespace

std::vector<ScoreEntry> ReadScores(const std::filesystem::path& data_folder, Notices& notices) {
  PlayedGames played(data_folder, notices);
  const TableRead read = ScoresFile(data_folder, notices).Read();
  Spare(played, read);
  return read.entries;
}

KeptScores::KeptScores(const std::filesystem::path& data_folder, Notices& notices, Errands& errands,
                       std::string playing)
    : file_(data_folder, notices),
      games_(data_folder),
      played_(data_folder, notices),
      errands_(errands),
      playing_(std::move(playing)) {
  auto read = std::make_shared<std::promise<TableRead>>();
  first_read_ = read->get_future().share();
  errands_.Post([this, read] {
    const TableRead table = file_.Read();
    Spare(played_, table);
    read->set_value(table);
  });
}

std::optional<std::vector<ScoreEntry>> KeptScores::Entries() {
  if (first_read_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return {};
  return first_read_.get().entries;
}

void KeptScores::Change(const TableChange& change, const GamesToKeep& keep) {
  errands_.Post([this, change, keep] {
    // Games are removed only once the table that no longer needs them is safely written.
    if (const auto written = file_.Change(change)) {
      Spare(played_, *written);
      Prune(*written, keep);
    }
  });
}

void KeptScores::GameStarted(const GamesToKeep& keep) {
  errands_.Post([this, keep] {
    // A name out of the pattern (a clock before 1970) would make the record unreadable: such
    // a game is not looked after, so never removed.
    if (IsOwnJournalName(playing_)) {
      played_.Change([&](auto& names) { names.push_back(playing_); });
    }
    // Posted after the first read, so it is done.
    Prune(first_read_.get(), keep);
  });
}

void KeptScores::Prune(const TableRead& read, const GamesToKeep& keep) {
  // With nothing recorded there is nothing to remove, nor any need of the record's lock.
  if (!read.whole || played_.Names().empty()) return;
  played_.Change([&](std::vector<std::string>& names) {
    std::set<std::string> kept = keep(read.entries, names);
    kept.insert(playing_);
    // One that cannot be removed (a games/ that is a link, a folder in its place) leaves the
    // record all the same and stays for good, so that the record never grows without end.
    std::erase_if(names, [&](const std::string& name) {
      if (kept.contains(name)) return false;
      games_.Remove(name);
      return true;
    });
  });
}

}  // namespace store
