// The table's disk work, posted to the store's thread.
#include "store/kept_scores.h"

namespace store {

KeptScores::KeptScores(const std::filesystem::path& data_folder, Notices& notices, Errands& errands)
    : file_(data_folder, notices), games_(data_folder), errands_(errands) {
  auto read = std::make_shared<std::promise<std::vector<ScoreEntry>>>();
  first_read_ = read->get_future().share();
  errands_.Post([this, read] { read->set_value(file_.Read()); });
}

std::optional<std::vector<ScoreEntry>> KeptScores::Entries() {
  if (first_read_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return {};
  return first_read_.get();
}

void KeptScores::Change(const TableChange& change, const GamesToKeep& keep) {
  errands_.Post([this, change, keep] {
    const auto written = file_.Change(change);
    // Games are removed only once the table that no longer needs them is safely written.
    if (written) games_.Prune(keep(*written, games_.Names()));
  });
}

void KeptScores::PruneGames(const GamesToKeep& keep) {
  errands_.Post([this, keep] { games_.Prune(keep(file_.Read(), games_.Names())); });
}

}  // namespace store
