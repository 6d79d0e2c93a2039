// A replay's lines waited for on the window's event loop, at the viewer's pace.
#include "platform/replay_window.h"

#include <memory>
#include <string>

#include "platform/replay_viewer.h"

namespace platform {

events::ReplayHooks WindowedReplayHooks(Window& window, WindowParts& parts) {
  SdlEventLoop& loop = parts.loop;
  loop.WatchReplay(std::make_unique<ReplayViewer>(window, parts.caption));
  events::ReplayHooks hooks;
  hooks.before_entry = [&loop](std::int64_t time_ms) { return loop.AwaitJournalLine(time_ms); };
  hooks.present = [&loop] { loop.Present(); };
  MessageBoxes& boxes = parts.boxes;
  hooks.box_opened = [&boxes](const std::string& prompt, const std::string& title) {
    boxes.Open(prompt, title);
  };
  hooks.box_answered = [&boxes] { boxes.KeyDown(SDLK_RETURN, false); };
  hooks.styles = &parts.desktop;
  return hooks;
}

}  // namespace platform
