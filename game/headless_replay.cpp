// The headless replay: a check of the whole journal, then a second pass that plays it.
#include "game/headless_replay.h"

#include "events/clock.h"
#include "events/journal.h"
#include "events/journal_file.h"
#include "events/program.h"
#include "events/replay.h"
#include "game/game.h"
#include "game/run_report.h"
#include "scene/form.h"

namespace game {

// Feeds the journal through one Replay, which fills all four service slots of the Program and then
// drives it on a virtual clock; the final form and the replay's ending become the report.
// ReplayHeadless gets here only once OpenCheckedJournal has returned no fault.
std::string PlayJournal(std::istream& in, std::string* fault) {
  events::JournalReader reader(in);
  scene::Form form;
  events::VirtualClock clock;
  events::Replay replay(reader, form, clock);
  events::Program program(form, clock, {replay, replay, replay, replay}, GameHandlers());
  replay.Play(program);
  if (fault) *fault = reader.Error();
  return RunReport(form, replay.Ending());
}

int ReplayHeadless(const std::string& path, std::ostream& out, std::ostream& err) {
  events::JournalFile in;
  const std::string name = events::Printable(path);
  if (const std::string fault = events::OpenCheckedJournal(path, in); !fault.empty()) {
    err << "starzap: " << name << ": " << fault << "\n";
    return 2;
  }
  std::string fault;
  const std::string report = PlayJournal(in, &fault);
  // PlayJournal returns a report even after a fault, describing a run cut short, so the fault is
  // tested before anything reaches out.
  if (!fault.empty()) {
    err << "starzap: " << name << ": changed since it was checked, " << fault << "\n";
    return 2;
  }
  out << report;
  return 0;
}

}  // namespace game
