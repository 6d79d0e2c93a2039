// The captions a run ends with, by the names a player knows them by.
#include "game/run_report.h"

namespace game {

std::string RunReport(const scene::Form& form, const events::RunEnding& ending) {
  return "score " + form.Label1.Caption() + "\nrank " + form.Label5.Caption() + "\nhits " +
         form.Label17.Caption() + "\nmisses " + form.Label18.Caption() + "\ntotal " +
         form.Label19.Caption() + "\nended: " + ending.Text() + "\n";
}

}  // namespace game
