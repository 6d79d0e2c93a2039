// The best-scores table and the kept games on disk, worked on the store's own thread: the
// table is read as the game starts and changed when it ends, and the game never waits.
#pragma once

#include <filesystem>
#include <future>
#include <string>

#include "store/errands.h"
#include "store/games_folder.h"
#include "store/notices.h"
#include "store/played_games.h"
#include "store/score_book.h"
#include "store/scores_file.h"

namespace store {

class KeptScores : public ScoreBook {
 public:
  // playing: this game's kept journal, empty if it has none; never removed by this run.
  KeptScores(const std::filesystem::path& data_folder, Notices& notices, Errands& errands,
             std::string playing);

  // The table as read at start, long ready when a game ends; never waited for, so a disk
  // that hangs the read cannot hang the game.
  std::optional<std::vector<ScoreEntry>> Entries() override;
  void Change(const TableChange& change, const GamesToKeep& keep) override;
  // Records this game's journal as the last played, then removes the kept games that `keep`
  // leaves out, given the table as read at start.
  void GameStarted(const GamesToKeep& keep);

 private:
  // Removes the recorded games that keep leaves out of a whole table read.
  void Prune(const TableRead& read, const GamesToKeep& keep);

  ScoresFile file_;
  GamesFolder games_;
  PlayedGames played_;
  Errands& errands_;
  const std::string playing_;
  std::shared_future<TableRead> first_read_;
};

// The table as it stands, for a run that plays no game (--scores, --replay-best). Damage is set
// aside as at a game's start, and the games it named are spared the same way.
std::vector<ScoreEntry> ReadScores(const std::filesystem::path& data_folder, Notices& notices);

}  // namespace store
