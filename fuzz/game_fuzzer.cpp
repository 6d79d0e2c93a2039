// Arbitrary journals played through the whole game, with what must always hold checked at every
// handler and between every two lines. A failed check aborts, and the input that did it is a
// journal that --replay FILE --headless plays again.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "events/clock.h"
#include "events/handlers.h"
#include "events/journal.h"
#include "events/journal_replay.h"
#include "events/program.h"
#include "game/game.h"
#include "game/score/rank.h"
#include "platform/audio/header_check/sound_header.h"
#include "scene/form.h"

namespace {

using events::Handlers;
using events::kPlainHandlers;

// The run under test; handlers are plain functions, so they reach it through here.
struct Run {
  Handlers game;
  scene::Form* form = nullptr;
  std::vector<const char*> stack;  // the handlers running, outermost first
  int boxes_open = 0;
  const char* unloaded_in = nullptr;  // the innermost handler an unload passed through
  std::string start_rank;
};
Run run;

[[noreturn]] void Fault(const std::string& what) {
  std::fprintf(stderr, "broken: %s\n", what.c_str());
  std::abort();
}

std::string Stack() {
  std::string text;
  for (const char* name : run.stack) text += std::string(text.empty() ? "" : " > ") + name;
  return text;
}

// The nestings the event rules make: the score's Change inside its write (only the firing
// handler writes it), the pause command inside Minimize, whose minimize raises Resize, and
// ticks while a box is open.
bool MayNest(const char* inner) {
  const std::string outer = run.stack.back();
  const std::string name = inner;
  if (name == "Label1_Change") return outer == "Form_KeyDown";
  if (name == "Label10_Click" || name == "Form_Resize") return outer == "Label12_Click";
  return name.ends_with("_Timer") && run.boxes_open > 0;
}

void Enter(const char* name) {
  if (!run.stack.empty() && !MayNest(name)) {
    Fault(std::string(name) + " ran inside " + Stack());
  }
  run.stack.push_back(name);
}

template <typename Call>
void Guarded(const char* name, Call call) {
  Enter(name);
  try {
    call();
  } catch (const events::WindowUnloaded&) {
    if (!run.unloaded_in) run.unloaded_in = name;
    run.stack.pop_back();
    throw;
  } catch (...) {
    run.stack.pop_back();
    throw;
  }
  run.stack.pop_back();
}

template <std::size_t I>
void WrappedPlain(events::Program& program) {
  Guarded(kPlainHandlers[I].name.data(), [&] { (run.game.*kPlainHandlers[I].slot)(program); });
}

void WrappedKeyDown(events::Program& program, std::int16_t key, std::int16_t shift) {
  Guarded("Form_KeyDown", [&] { run.game.Form_KeyDown(program, key, shift); });
}

void WrappedMouseMove(events::Program& program, std::int16_t button, std::int16_t shift, float x,
                      float y) {
  Guarded("Form_MouseMove", [&] { run.game.Form_MouseMove(program, button, shift, x, y); });
}

template <std::size_t... I>
Handlers Watched(std::index_sequence<I...>) {
  Handlers watched;
  watched.menu = run.game.menu;
  ((watched.*kPlainHandlers[I].slot =
        run.game.*kPlainHandlers[I].slot ? &WrappedPlain<I> : nullptr),
   ...);
  if (run.game.Form_KeyDown) watched.Form_KeyDown = &WrappedKeyDown;
  if (run.game.Form_MouseMove) watched.Form_MouseMove = &WrappedMouseMove;
  return watched;
}

// A count caption: the decimal text of a whole number, as the game writes it.
bool WholeNumber(const std::string& text, long long& value) {
  if (text.empty() || text.size() > 18) return false;
  std::size_t i = text[0] == '-' ? 1 : 0;
  if (i == text.size()) return false;
  for (std::size_t j = i; j < text.size(); ++j) {
    if (text[j] < '0' || text[j] > '9') return false;
  }
  value = std::stoll(text);
  return true;
}

void CheckCaptions() {
  const scene::Form& form = *run.form;
  long long score = 0, hits = 0, misses = 0, total = 0;
  if (!WholeNumber(form.Label1.Caption(), score)) Fault("score '" + form.Label1.Caption() + "'");
  if (!WholeNumber(form.Label17.Caption(), hits) || !WholeNumber(form.Label18.Caption(), misses) ||
      !WholeNumber(form.Label19.Caption(), total)) {
    Fault("statistics '" + form.Label17.Caption() + "' '" + form.Label18.Caption() + "' '" +
          form.Label19.Caption() + "'");
  }
  if (hits < 0 || misses < 0 || hits + misses != total) {
    Fault("hits " + std::to_string(hits) + " + misses " + std::to_string(misses) + " != total " +
          std::to_string(total));
  }
  if (score != 10 * hits - misses) Fault("score " + std::to_string(score) + " off its shots");
  const std::string& rank = form.Label5.Caption();
  bool known = rank == run.start_rank || rank == game::kLosingRank;
  for (const game::RankRow& row : game::kLadder) {
    if (rank == row.rank) known = true;
  }
  if (!known) Fault("rank '" + form.Label5.Caption() + "'");
}

}  // namespace

// The second kind of input: a sound file's header, which our own code checks before any
// decoder sees it. Whatever the bytes hold, the check reads nothing outside them (the
// sanitizers watch) and ends.
bool IsSoundHeader(const std::uint8_t* data, std::size_t size) {
  const std::string_view head(reinterpret_cast<const char*>(data), std::min<std::size_t>(size, 4));
  return head == "RIFF" || head == "fLaC" || head == "OggS";
}

void CheckSoundHeader(const std::uint8_t* data, std::size_t size) {
  // A copy of exactly the input's length, so the sanitizer sees any read past its end.
  const std::vector<unsigned char> bytes(data, data + size);
  platform::audio::SoundHeaderProblem(bytes);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (IsSoundHeader(data, size)) {
    CheckSoundHeader(data, size);
    return 0;
  }
  const std::string text(reinterpret_cast<const char*>(data), size);
  {
    std::istringstream check(text);
    if (!events::CheckJournal(check).empty()) return -1;  // the replay would refuse it too
  }
  std::istringstream in(text);
  events::JournalReader reader(in);
  scene::Form form;
  events::VirtualClock clock;
  run = Run{};
  run.game = game::GameHandlers();
  run.form = &form;
  run.start_rank = form.Label5.Caption();
  events::ReplayHooks hooks;
  bool fatal = false;
  hooks.before_entry = [](std::int64_t) {
    CheckCaptions();
    return true;
  };
  hooks.box_opened = [&](const std::string& prompt, const std::string& title) {
    if (title != "Game Ovar!") fatal = true;
    if (fatal) Fault("a box \"" + title + "\": " + prompt + " in " + Stack());
    ++run.boxes_open;
  };
  hooks.box_answered = [] { --run.boxes_open; };
  events::JournalReplay replay(reader, form, clock, hooks);
  events::Program program(form, clock, {replay, replay, replay, replay},
                          Watched(std::make_index_sequence<kPlainHandlers.size()>()));
  replay.Play(program);
  CheckCaptions();
  if (run.unloaded_in && replay.Ending().Text().rfind("unloaded", 0) == 0) {
    const std::string by = run.unloaded_in;
    if (by != "Label4_Click" && by != "Form_KeyDown" && by != "Label1_Change" &&
        by != "Timer11_Timer") {
      Fault("the window was unloaded by " + by);
    }
  }
  if (!program.Ended()) Fault("the replay stopped with the program running");
  return 0;
}
