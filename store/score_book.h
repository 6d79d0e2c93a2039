// The one interface the game's end needs of the best-scores table and the kept games; the
// file-backed one and an in-memory one for tests implement it.
#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "store/scores_format.h"

namespace store {

using TableChange = std::function<void(std::vector<ScoreEntry>&)>;
// From the table as written and the kept games the game looks after, in the order played
// (the last one last): the names to keep.
using GamesToKeep = std::function<std::set<std::string>(const std::vector<ScoreEntry>&,
                                                        const std::vector<std::string>&)>;

class ScoreBook {
 public:
  virtual ~ScoreBook() = default;
  // The table as it stands; nothing while it is not known yet.
  virtual std::optional<std::vector<ScoreEntry>> Entries() = 0;
  // Reads the table afresh, changes it and writes it back, all under the lock; then removes
  // the kept games that `keep` leaves out. May finish after the call returns.
  virtual void Change(const TableChange& change, const GamesToKeep& keep) = 0;
};

class MemoryScoreBook : public ScoreBook {
 public:
  std::optional<std::vector<ScoreEntry>> Entries() override { return entries; }
  void Change(const TableChange& change, const GamesToKeep& keep) override {
    change(entries);
    const std::set<std::string> kept = keep(entries, games);
    std::erase_if(games, [&](const std::string& name) { return !kept.contains(name); });
  }

  std::vector<ScoreEntry> entries;
  std::vector<std::string> games;  // in the order played
};

}  // namespace store
