// The wiring of the player's records for one run.
#include "game/records/player_records.h"

#include <algorithm>
#include <cstdlib>

#include "game/records/best_games.h"
#include "game/records/records.h"
#include "store/file_io.h"
#include "store/games_folder.h"
#include "store/played_games.h"
#include "store/settings_file.h"

namespace game {
namespace {

// A path as a player types it: the home folder as "~".
std::string ShownPath(const std::filesystem::path& path) {
  const char* home = std::getenv("HOME");
  const std::string text = path.string();
  if (!home || !*home || !text.starts_with(std::string(home) + "/")) return text;
  return "~" + text.substr(std::string(home).size());
}

}  // namespace

void PlayerRecords::SayIfNowhere() {
  if (!places_.data && !places_.config) {
    notices_.Once("nowhere", "no HOME and no XDG_DATA_HOME or XDG_CONFIG_HOME: nothing is kept");
  }
}

PlayerRecords::~PlayerRecords() {
  Finish(std::chrono::steady_clock::now() + std::chrono::seconds(3));
}

std::vector<store::ScoreEntry> PlayerRecords::Scores() {
  SayIfNowhere();
  if (!places_.data) return {};
  return store::ReadScores(*places_.data, notices_);
}

std::filesystem::path PlayerRecords::KeptGame(const std::string& which) {
  if (!places_.data) return {};
  const store::GamesFolder games(*places_.data);
  if (which == "last") {
    // The last played by the game's own record; a game killed before its first line reached
    // the disk left an empty file.
    const std::vector<std::string> played = store::PlayedGames(*places_.data, notices_).Names();
    for (auto name = played.rbegin(); name != played.rend(); ++name) {
      std::error_code error;
      if (std::filesystem::file_size(games.PathOf(*name), error) > 0) return games.PathOf(*name);
    }
    return {};
  }
  for (const store::ScoreEntry& e : Scores()) {
    std::error_code error;
    if (!e.journal.empty() && std::filesystem::is_regular_file(games.PathOf(e.journal), error)) {
      return games.PathOf(e.journal);
    }
  }
  return {};
}

std::ostream* PlayerRecords::StartGame(bool kept_journal) {
  SayIfNowhere();
  if (!places_.data) return nullptr;
  if (scores_) LetLastGameGo();
  if (kept_journal) OpenJournal();
  scores_ = std::make_unique<store::KeptScores>(*places_.data, notices_, errands_, journal_name_);
  // Games that ended with no box (Escape, a kill) are pruned here, the new one counted.
  scores_->GameStarted(GamesToKeep);
  return journal_stream_.get();
}

void PlayerRecords::LetLastGameGo() {
  // The last game's table errands on the store's thread may not have run yet: its table and
  // journal are let go of there, after them, in order, and the game's thread never waits for
  // that journal to reach the disk.
  game_end_.reset();
  journal_stream_.reset();
  std::shared_ptr<store::JournalSink> journal = std::move(journal_);
  std::shared_ptr<store::KeptScores> scores = std::move(scores_);
  errands_.Post([journal, scores]() mutable {
    if (journal) journal->Close();
    journal.reset();
    scores.reset();
  });
  journal_name_.clear();
}

void PlayerRecords::OpenJournal() {
  // The folder and the file are made on the journal's own thread, not on the way to the first
  // frame; one that cannot be made leaves the table naming a game it does not have, which
  // --replay-best passes over.
  const std::string name = store::GamesFolder::NewName();
  journal_ = std::make_unique<store::JournalSink>(store::GamesFolder(*places_.data).PathOf(name),
                                                  notices_);
  journal_name_ = name;
  journal_stream_ = std::make_unique<std::ostream>(journal_.get());
}

events::GameEnd* PlayerRecords::GameEnd(const events::Clock& clock, bool play_again) {
  if (!scores_) return nullptr;
  // Said until the player has a table, and only where there is a file to set it in.
  const std::string hint =
      play_again || !places_.config
          ? std::string()
          : "Set " + events::KeyOf(&events::Comfort::play_again) + " = " + events::OnOffText(true) +
                " in " + ShownPath(*places_.config / "settings.conf") + " to play again from here.";
  game_end_ = std::make_unique<Records>(*scores_, clock, NowUtc, journal_name_, hint);
  return game_end_.get();
}

const store::SettingValues& PlayerRecords::Settings() {
  if (!settings_) {
    settings_.emplace();
    if (!places_.config) return *settings_;
    settings_ = store::SettingsFile(*places_.config, notices_).Read();
    // A first start leaves every setting for the player to find and edit, off the game's
    // thread; a file that stands is never touched.
    errands_.Post([this] {
      store::SettingsFile(*places_.config, notices_)
          .WriteTemplate(store::SettingsTemplate(events::SettingDefaults()));
    });
  }
  return *settings_;
}

SwitchStates PlayerRecords::Switches(const SwitchStates& for_this_run) {
  SwitchStates switches;
  for (const auto& [key, value] : Settings()) {
    const events::Setting* setting = events::FindSetting(key);
    if (!setting || !events::IsMenuSwitch(*setting)) continue;
    if (const std::optional<bool> on = events::ParseOnOff(value.text)) {
      switches[key] = *on;
    } else {
      store::SettingsFile(*places_.config, notices_)
          .NameBadValue(key, value, "\"" + key + "\" is on or off; ignored");
    }
  }
  for (const auto& [key, on] : for_this_run) switches[key] = on;
  return switches;
}

events::Comfort PlayerRecords::Comfort(
    const std::vector<std::pair<std::string, std::string>>& for_this_run,
    const events::KeyNameCheck& check_key) {
  // In the file's order, so that a person reads of its bad values from the top down.
  std::vector<std::pair<std::string, store::SettingValue>> in_file;
  for (const auto& [key, value] : Settings()) {
    const events::Setting* setting = events::FindSetting(key);
    if (setting && !events::IsMenuSwitch(*setting)) in_file.emplace_back(key, value);
  }
  std::ranges::sort(in_file, {}, [](const auto& setting) { return setting.second.line; });
  events::Comfort comfort;
  for (const auto& [key, value] : in_file) {
    const std::string fault = events::SetComfort(comfort, key, value.text, check_key);
    if (!fault.empty()) {
      store::SettingsFile(*places_.config, notices_).NameBadValue(key, value, fault);
    }
  }
  for (const auto& [key, value] : for_this_run) {
    const std::string fault = events::SetComfort(comfort, key, value, check_key);
    if (!fault.empty()) notices_.Say(fault);
  }
  return comfort;
}

void PlayerRecords::SwitchesChanged(const SwitchStates& changed) {
  std::map<std::string, std::string> values;
  for (const auto& [key, on] : changed) values[key] = events::OnOffText(on);
  SettingsChanged(values);
}

void PlayerRecords::SettingsChanged(const std::map<std::string, std::string>& changed) {
  if (!places_.config) return;
  // Another game in this run starts as a new start would, from the file as it now stands.
  for (const auto& [key, value] : changed) {
    if (settings_) (*settings_)[key].text = value;
  }
  errands_.Post([this, changed] { store::SettingsFile(*places_.config, notices_).Save(changed); });
}

void PlayerRecords::Finish(std::chrono::steady_clock::time_point deadline) {
  // A disk that hangs, or a lock another game never lets go of, must not keep this one from
  // ending: the journal keeps the lines written so far, and whatever a write left half done
  // is a temporary file beside the old file, which stands.
  std::string left;
  if (journal_ && !journal_->Close(deadline)) left = "this game's journal";
  const auto remaining = std::chrono::duration_cast<std::chrono::milliseconds>(
      deadline - std::chrono::steady_clock::now());
  if (!errands_.Drain(std::max(remaining, std::chrono::milliseconds(0)))) {
    left += std::string(left.empty() ? "" : " and ") + "the scores or settings";
  }
  if (!left.empty()) {
    notices_.Once("late", "the disk did not answer in time: " + left + " left unfinished");
  }
}

}  // namespace game
