// Arbitrary bytes read as a best-scores file, a record of the games played and a settings
// file. What a parser accepts must write back to a file that reads the same, and every entry
// it accepts must be one a game can make; a failed check aborts.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "store/games_folder.h"
#include "store/played_games.h"
#include "store/scores_format.h"
#include "store/settings_format.h"

namespace {

void Check(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "broken: %s\n", what);
  std::abort();
}

void CheckScores(const std::string& text) {
  const store::ParsedScores parsed = store::ParseScores(text);
  Check(parsed.left_out.empty() || !parsed.fault.empty(), "only damage is left out");
  Check(parsed.entries.size() <= store::kScoresMaxLines, "the table keeps its bound");
  for (const store::ScoreEntry& e : parsed.entries) {
    Check(store::EntryFault(e).empty(), "every entry read is one a game can make");
  }
  const store::ParsedScores again = store::ParseScores(store::FormatScores(parsed.entries));
  Check(again.fault.empty(), "a table written reads again");
  Check(again.entries == parsed.entries, "a table written reads the same");
}

void CheckPlayedGames(const std::string& text) {
  std::string fault;
  const std::vector<std::string> names = store::ParsePlayedGames(text, fault);
  if (!fault.empty()) {
    Check(names.empty(), "a damaged record gives no games");
    return;
  }
  for (const std::string& name : names) {
    Check(store::IsOwnJournalName(name), "a recorded game is named as the game names them");
  }
  std::string again;
  Check(store::ParsePlayedGames(store::FormatPlayedGames(names), again) == names && again.empty(),
        "a record written reads the same");
}

void CheckSettings(const std::string& text) {
  const store::SettingsText parsed = store::ParseSettings(text);
  if (!parsed.fault.empty()) {
    Check(parsed.values.empty(), "a damaged settings file gives no values");
    return;
  }
  const store::SettingsText same = store::ParseSettings(store::FormatSettings(parsed, {}));
  Check(same.fault.empty(), "settings written read again");
  // A file without its first line gains it when written, so the lines may move by one.
  const auto texts = [](const store::SettingValues& values) {
    std::map<std::string, std::string> text_of;
    for (const auto& [key, value] : values) text_of[key] = value.text;
    return text_of;
  };
  Check(texts(same.values) == texts(parsed.values), "settings written unchanged read the same");
  const store::SettingsText changed =
      store::ParseSettings(store::FormatSettings(parsed, {{"music", "off"}, {"planets", "on"}}));
  Check(changed.fault.empty(), "changed settings read again");
  Check(changed.values.at("music").text == "off" && changed.values.at("planets").text == "on",
        "a value set is the value read");
  for (const auto& [key, value] : parsed.values) {
    if (key != "music" && key != "planets") {
      Check(changed.values.contains(key) && changed.values.at(key).text == value.text,
            "other settings survive a rewrite");
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  CheckScores(text);
  CheckPlayedGames(text);
  CheckSettings(text);
  return 0;
}
