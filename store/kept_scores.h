// The best-scores table and the kept games on disk, worked on the store's own thread: the
// table is read as the game starts and changed when it ends, and the game never waits.
#pragma once

#include <filesystem>
#include <future>

#include "store/errands.h"
#include "store/games_folder.h"
#include "store/notices.h"
#include "store/score_book.h"
#include "store/scores_file.h"

namespace store {

class KeptScores : public ScoreBook {
 public:
  KeptScores(const std::filesystem::path& data_folder, Notices& notices, Errands& errands);

  // The table as read at start, long ready when a game ends; never waited for, so a disk
  // that hangs the read cannot hang the game.
  std::optional<std::vector<ScoreEntry>> Entries() override;
  void Change(const TableChange& change, const GamesToKeep& keep) override;
  // Removes the kept games that `keep` leaves out, given the table as it stands.
  void PruneGames(const GamesToKeep& keep);

 private:
  ScoresFile file_;
  GamesFolder games_;
  Errands& errands_;
  std::shared_future<std::vector<ScoreEntry>> first_read_;
};

}  // namespace store
