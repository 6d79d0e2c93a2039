// The running program: the scene, the window variables, the random generator and the
// platform's calls that handlers use, plus start-up and the delivery of events and ticks,
// one handler at a time.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "events/clock.h"
#include "events/comfort.h"
#include "events/game_end.h"
#include "events/game_variables.h"
#include "events/handlers.h"
#include "events/input_queue.h"
#include "events/journal.h"
#include "events/platform.h"
#include "events/timer_service.h"
#include "scene/errors.h"
#include "scene/form.h"
#include "scene/random.h"

namespace events {

// Thrown by Unload to unwind whatever handlers are running, so that nothing of them acts on
// the scene afterwards. Ignored-error regions do not catch it.
struct WindowUnloaded {};

// Told of everything the platform hands the program, just before it is delivered: the journal
// recorder listens here.
class DeliveryTap {
 public:
  virtual ~DeliveryTap() = default;
  virtual void Delivering(const JournalEntry& entry) = 0;
};

class Program {
 public:
  // Attaches the platform's scene parts to the form.
  Program(scene::Form& form, const Clock& clock, Platform platform, const Handlers& handlers);
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // --- What handlers use ---
  scene::Form& form;
  GameVariables vars;
  scene::Random random;
  DesktopCalls& desktop;
  SoundCall& sound;
  // Takes each ended game in; none while a journal is replayed.
  GameEnd* game_end = nullptr;

  // Closes the window and ends the program; never returns to the caller.
  [[noreturn]] void Unload();
  // Shows a modal box and waits until it is closed; other timers tick meanwhile.
  void MsgBox(const std::string& prompt, const std::string& title);

  // --- Start-up and delivery, for the event loop ---
  void SetTap(DeliveryTap* tap) { tap_ = tap; }
  // Form_Load (errors ignored), the window shown and resized, then the timers start.
  void Start();
  // Delivers events and ticks until the window is unloaded.
  void Run();
  // The desktop closed the window (Alt+F4, say): everything ends as on an unload.
  void Close();
  bool Ended() const { return ended_; }
  // A handler is running, or waiting in a message box: input is held until it ends.
  bool HandlerRunning() const { return running_ > 0; }
  std::optional<std::int64_t> NextTickDue() const { return timers_.NextDue(); }
  void DeliverDueTicks();
  // Takes the platform's input in, to deliver when no handler runs; the desktop closing the
  // window ends everything at once, box or no box. `repeat`: a key the system repeats.
  void Post(const JournalEntry& input, bool repeat = false);
  // Delivers what was posted, oldest first, unless a handler is running: input that came
  // before a box opened waits for the box to close and for the handler that opened it to end
  // (a box the game opens is always under a running handler).
  void DeliverPending();
  // Hands one input of a delivery kind to the handlers now: the one road every input takes,
  // live or replayed. Other kinds are no input and do nothing.
  void Deliver(const JournalEntry& input);
  // Input handed over while a handler runs (it can only be waiting in a box) is the box's, and
  // goes nowhere: that handler must end first, and it ends the game. The same holds for Resize.
  void KeyDown(std::int16_t key_code, std::int16_t shift);
  // Pointer events in twips of the window; they go to the object under the pointer.
  void MouseMove(std::int16_t button, std::int16_t shift, float x, float y);
  void MouseDown(float x, float y);
  void MouseUp(float x, float y);
  void Resize();
  // Runs a menu command (by its place in the menu) as a click on it would, wherever the
  // pointer is: a pad's Start asks for the pause command.
  void Command(std::int32_t index);
  void PauseCommand();
  // The pause command while its switch still shows the caption it had at start (running).
  void PauseIfRunning();
  std::int64_t NowMs() const { return clock_.NowMs(); }
  // The player's comfort settings for this run; the game reads those that touch it.
  Comfort comfort;

 private:
  void RunUntil(const std::function<bool()>& done);
  void Tap(const JournalEntry& entry);
  void DeliverResize();
  // Runs one handler at the top of a delivery: a fatal run-time error shows its report and
  // ends the program; an unload unwinds to here.
  void RunHandler(const std::function<void()>& call);
  void ReportFatal(const scene::RuntimeError& error);
  void End();
  // Ties each object's handler to that object's event, in the order of the handlers' list.
  void Bind();
  void BindTimer(scene::Timer& timer, Handler handler);
  void BindClick(const scene::Label& label, Handler handler);
  void BindChange(scene::Label& label, Handler handler);
  Handler ClickHandler(const scene::SceneObject* object) const;

  const Clock& clock_;
  Dialogs& dialogs_;
  InputSource& loop_;
  Handlers handlers_;
  TimerService timers_;
  std::vector<Handler> timer_handlers_;  // in the timer service's order
  std::vector<std::pair<const scene::SceneObject*, Handler>> clicks_;
  const scene::SceneObject* pressed_ = nullptr;
  DeliveryTap* tap_ = nullptr;
  InputQueue queue_;
  std::string pause_start_caption_;
  bool ended_ = false;
  int running_ = 0;  // deliveries under way; ticks under a message box nest
};

// Title of the report a fatal run-time error shows.
inline constexpr const char* kProgramTitle = "Starzap";

}  // namespace events
