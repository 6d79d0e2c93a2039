// Everything a run keeps of the player, wired from the XDG folders: the best games, this
// game's journal, the remembered switches. With no folder to keep them in, the game plays as
// ever and says once that nothing is kept.
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "events/clock.h"
#include "events/game_end.h"
#include "events/settings.h"
#include "game/records/remembered_switches.h"
#include "store/errands.h"
#include "store/journal_sink.h"
#include "store/kept_scores.h"
#include "store/notices.h"
#include "store/places.h"
#include "store/settings_format.h"

namespace game {

class PlayerRecords {
 public:
  PlayerRecords(const store::Places& places, std::ostream& err) : notices_(err), places_(places) {}
  ~PlayerRecords();

  // For --scores: the table, printed by the caller.
  std::vector<store::ScoreEntry> Scores();
  // The kept game of the best score ("best") or of the game played last ("last"); empty if
  // none.
  std::filesystem::path KeptGame(const std::string& which);

  // A live game starts: the table is read on the store's thread, and unless the journal goes
  // elsewhere (--record), a kept journal is opened. Gives the stream to record into, if any.
  // Again for another game in the same run: the last game's journal is closed (on the store's
  // thread) and the new one has its own.
  std::ostream* StartGame(bool kept_journal);
  // The one place every end of this game passes through; null if nothing is kept. With
  // play_again off, the box of a first game ever says how to turn it on.
  events::GameEnd* GameEnd(const events::Clock& clock, bool play_again);
  // The remembered switches, with this run's command-line choices over them; a value that is
  // not on or off is named with its line and ignored.
  SwitchStates Switches(const SwitchStates& for_this_run);
  // The comfort settings of the settings file with this run's command-line `key = value` pairs
  // over them. A value that will not do is named (the file's with its line) and the one before
  // it kept.
  events::Comfort Comfort(const std::vector<std::pair<std::string, std::string>>& for_this_run,
                          const events::KeyNameCheck& check_key);
  // Keeps the switches that changed, on the store's thread.
  void SwitchesChanged(const SwitchStates& changed);
  // Keeps these settings' new values, on the store's thread.
  void SettingsChanged(const std::map<std::string, std::string>& changed);
  // What is said of the player's files, for the window to show too.
  store::Notices& Notices() { return notices_; }
  // The game is over: the journal is written out and synced, every disk errand done, or
  // given up at the deadline; what was left unfinished is said in one line.
  void Finish(std::chrono::steady_clock::time_point deadline);

 private:
  // Says once, for a run that would keep something, that there is nowhere to keep it.
  void SayIfNowhere();
  void OpenJournal();
  void LetLastGameGo();
  // The settings file as read once at start, with the changes this run made to it since.
  const store::SettingValues& Settings();

  store::Notices notices_;
  store::Places places_;
  store::Errands errands_;
  std::unique_ptr<store::KeptScores> scores_;
  std::unique_ptr<store::JournalSink> journal_;
  std::unique_ptr<std::ostream> journal_stream_;
  std::string journal_name_;
  std::unique_ptr<events::GameEnd> game_end_;
  std::optional<store::SettingValues> settings_;
};

}  // namespace game
