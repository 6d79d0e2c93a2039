// Start-up, the end, and the delivery rules: one handler at a time, ticks only between
// handlers (or under a message box), fatal errors reported once.
#include "events/program.h"

#include <utility>

#include "events/menu.h"
#include "scene/errors.h"
#include "scene/hit_test.h"

namespace events {

// Carries input and ticks to the handlers. Key, pointer, menu and resize input goes to the tap
// first and is then dropped if a handler is running; what remains goes through RunHandler, which
// counts nesting and catches unloads and run-time errors. RunUntil is the loop under both Run and
// MsgBox, so a box opened in a handler runs a second loop inside the first. Once End sets ended_,
// the loops finish, RunHandler starts nothing more and MsgBox throws to unwind its caller.
Program::Program(scene::Form& form, const Clock& clock, Platform platform, const Handlers& handlers)
    : form(form),
      desktop(platform.desktop),
      sound(platform.sound),
      clock_(clock),
      dialogs_(platform.dialogs),
      loop_(platform.loop),
      handlers_(handlers),
      timers_(clock) {
  form.Attach(platform.scene);
  Bind();
  for (const MenuCommand& command : handlers_.menu) {
    // Read before Form_Load can change it; PauseIfRunning compares against this text.
    if (command.pauses) pause_start_caption_ = (form.*command.label).Caption();
  }
  // Minimizing raises Resize inside the write.
  form.SetResizeHandler([this] {
    // Called straight and not through RunHandler: running_ does not rise, and an unload is not
    // caught here.
    if (handlers_.Form_Resize) handlers_.Form_Resize(*this);
  });
}

void Program::Bind() {
#define EVENTS_BIND(object, event) Bind##event(form.object, handlers_.object##_##event);
  EVENTS_OBJECT_HANDLERS(EVENTS_BIND)
#undef EVENTS_BIND
}

void Program::BindTimer(scene::Timer& timer, Handler handler) {
  timers_.Add(timer);
  // Kept in step with timers_, whose index picks the handler in DeliverDueTicks. A null handler is
  // stored too, or the later places would shift.
  timer_handlers_.push_back(handler);
}

void Program::BindClick(const scene::Label& label, Handler handler) {
  clicks_.emplace_back(&label, handler);
}

void Program::BindChange(scene::Label& label, Handler handler) {
  // Writing the caption raises its Change inside the write.
  label.SetChangeHandler([this, handler] {
    if (handler) handler(*this);
  });
}

void Program::Start() {
  Tap({.kind = JournalKind::Start});
  scene::ResumeNext([this] {
    if (handlers_.Form_Load) handlers_.Form_Load(*this);
  });
  form.SetVisible(true);
  DeliverResize();
  // The resize handler can end the program, and End has then stopped the timers; they must not
  // start again.
  if (!ended_) timers_.Start();
}

void Program::Run() {
  RunUntil([] { return false; });
}

void Program::RunUntil(const std::function<bool()>& done) {
  // Tested before each wait, so a box that already reads as closed returns without pumping.
  while (!ended_ && !done()) {
    loop_.WaitAndPump(*this, timers_.NextDue());
    DeliverDueTicks();
    if (!ended_) loop_.Present();
  }
}

void Program::Tap(const JournalEntry& entry) {
  if (tap_ && !ended_) tap_->Delivering(entry);
}

void Program::Close() {
  // Told before End, since Tap is silent once ended_ is set; a second Close tells nothing.
  Tap({.kind = JournalKind::Close});
  End();
}

void Program::DeliverDueTicks() {
  if (ended_) return;
  // Told on each turn, even with no timer due: a replay's WaitAndPump returns at this entry.
  Tap({.kind = JournalKind::Ticks});
  // Unlike input, ticks do not check for a running handler: under a box that a click handler
  // opened, running_ goes from 1 to 2.
  RunHandler([this] {
    timers_.DeliverDue([this](std::size_t timer) {
      if (const Handler handler = timer_handlers_[timer]) handler(*this);
    });
  });
}

void Program::Post(const JournalEntry& input, bool repeat) {
  if (input.kind == JournalKind::Close) return Close();
  queue_.Add(input, repeat);
}

void Program::DeliverPending() {
  if (!HandlerRunning()) queue_.DeliverTo(*this);
}

void Program::Deliver(const JournalEntry& input) {
  // Handlers take 16 bits, so larger values wrap: 65537 gives 1.
  const auto small = [](std::int32_t value) { return static_cast<std::int16_t>(value); };
  switch (input.kind) {
    case JournalKind::Key:
      return KeyDown(small(input.key), small(input.shift));
    case JournalKind::Move:
      return MouseMove(small(input.buttons), small(input.shift), input.x, input.y);
    case JournalKind::Press:
      return MouseDown(input.x, input.y);
    case JournalKind::Release:
      return MouseUp(input.x, input.y);
    case JournalKind::Command:
      return Command(input.command);
    case JournalKind::Pause:
      return PauseCommand();
    case JournalKind::PauseIfRunning:
      return PauseIfRunning();
    case JournalKind::Resize:
      return Resize();
    case JournalKind::Close:
      return Close();
    default:
      return;
  }
}

void Program::KeyDown(std::int16_t key_code, std::int16_t shift) {
  // Told even if the key is then dropped, so a journal holds dropped input too.
  Tap({.kind = JournalKind::Key, .key = key_code, .shift = shift});
  if (HandlerRunning()) return;
  RunHandler([&] {
    if (handlers_.Form_KeyDown) handlers_.Form_KeyDown(*this, key_code, shift);
  });
}

void Program::MouseMove(std::int16_t button, std::int16_t shift, float x, float y) {
  Tap({.kind = JournalKind::Move, .buttons = button, .shift = shift, .x = x, .y = y});
  if (HandlerRunning()) return;
  // Only the bare surface, shapes and lines pass moves to the window.
  if (scene::ObjectAt(form, x, y)) return;
  RunHandler([&] {
    if (handlers_.Form_MouseMove) handlers_.Form_MouseMove(*this, button, shift, x, y);
  });
}

void Program::MouseDown(float x, float y) {
  Tap({.kind = JournalKind::Press, .x = x, .y = y});
  if (HandlerRunning()) return;
  pressed_ = scene::ObjectAt(form, x, y);
}

void Program::MouseUp(float x, float y) {
  Tap({.kind = JournalKind::Release, .x = x, .y = y});
  if (HandlerRunning()) return;
  // Cleared whatever follows, so a second release without a new press clicks nothing.
  const scene::SceneObject* pressed = std::exchange(pressed_, nullptr);
  // A click needs press and release on the same object; sliding from one label to another runs
  // nothing.
  if (!pressed || scene::ObjectAt(form, x, y) != pressed) return;
  if (const Handler handler = ClickHandler(pressed)) RunHandler([&] { handler(*this); });
}

void Program::Command(std::int32_t index) {
  Tap({.kind = JournalKind::Command, .command = index});
  if (HandlerRunning() || index < 0 || static_cast<std::size_t>(index) >= handlers_.menu.size()) {
    return;
  }
  // A pointer to a member, looked up in this program's own copy of the handlers; a null one runs
  // nothing.
  if (const Handler handler = handlers_.*handlers_.menu[index].does) {
    RunHandler([&] { handler(*this); });
  }
}

void Program::PauseCommand() {
  for (std::size_t i = 0; i < handlers_.menu.size(); ++i) {
    // The first pausing command runs, and the tap hears a Command with its index, not a Pause.
    if (handlers_.menu[i].pauses) return Command(static_cast<std::int32_t>(i));
  }
}

void Program::PauseIfRunning() {
  for (std::size_t i = 0; i < handlers_.menu.size(); ++i) {
    const MenuCommand& command = handlers_.menu[i];
    if (command.pauses && (form.*command.label).Caption() == pause_start_caption_) {
      return Command(static_cast<std::int32_t>(i));
    }
  }
}

void Program::Resize() {
  Tap({.kind = JournalKind::Resize});
  if (!HandlerRunning()) DeliverResize();
}

void Program::DeliverResize() {
  RunHandler([this] {
    if (handlers_.Form_Resize) handlers_.Form_Resize(*this);
  });
}

void Program::Unload() {
  // ended_ must be set before the throw, so that the loops it unwinds to stop.
  End();
  throw WindowUnloaded{};
}

void Program::MsgBox(const std::string& prompt, const std::string& title) {
  const int box = dialogs_.Open(prompt, title);
  RunUntil([&] { return !dialogs_.IsOpen(box); });
  // The program ended under the box, perhaps in a tick; without the throw the caller would go on
  // acting on the scene.
  if (ended_) throw WindowUnloaded{};
}

void Program::RunHandler(const std::function<void()>& call) {
  if (ended_) return;
  ++running_;
  try {
    call();
  } catch (const WindowUnloaded&) {
  } catch (const scene::RuntimeError& error) {
    // running_ is still raised here, so input stays out of the handlers while the report is open.
    ReportFatal(error);
  }
  // Reached after a caught unload or error as well, so the count returns to what it was.
  --running_;
}

void Program::ReportFatal(const scene::RuntimeError& error) {
  try {
    MsgBox("Run-time error '" + std::to_string(error.Number()) + "':\n\n" + error.Description(),
           kProgramTitle);
  } catch (const WindowUnloaded&) {
  }
  // Does nothing if the program already ended while the report was open.
  End();
}

void Program::End() {
  if (ended_) return;
  ended_ = true;
  timers_.StopAll();
  form.MediaPlayer1.Stop();
  form.MediaPlayer2.Stop();
}

Handler Program::ClickHandler(const scene::SceneObject* object) const {
  for (const auto& [bound, handler] : clicks_) {
    if (bound == object) return handler;
  }
  // No click is bound to this object, and MouseUp then runs nothing.
  return nullptr;
}

}  // namespace events
