// Starzap: sets up SDL and the platform layer, then runs the game until its window closes.
#include "events/clock.h"
#include "events/program.h"
#include "game/game.h"
#include "platform/caption_cache.h"
#include "platform/event_loop.h"
#include "platform/fonts.h"
#include "platform/message_boxes.h"
#include "platform/null_sound.h"
#include "platform/pictures.h"
#include "platform/presenter.h"
#include "platform/startup.h"
#include "platform/window.h"
#include "platform/window_system.h"
#include "scene/form.h"

int main() {
  platform::SdlSession sdl;
  if (!sdl.Ok()) return 1;
  // Audio: the music and effect players will be set up here; until then the game is silent.
  platform::NullSound sound;

  const std::string assets = platform::AssetsFolder(STARZAP_DATA_DIR);
  platform::Window window("Form1", assets + "icon.png");
  if (!window.Ok()) return 1;
  int width = 0, height = 0;
  window.Size(width, height);

  scene::Form form;
  platform::Fonts fonts;
  platform::Pictures pictures(assets);
  platform::CaptionCache captions(fonts);
  platform::Presenter presenter(window, form, pictures, captions);
  platform::MessageBoxes boxes(fonts,
                               [&](const scene::PixelRect& area) { presenter.Invalidate(area); });
  presenter.SetBoxes(&boxes);
  presenter.OnFirstFrame(platform::StampFirstFrame);
  window.OnRedrawAll([&] { presenter.RedrawAll(); });
  boxes.SetWindowSize(width, height);

  form.SetSizeInPixels(width, height);
  form.AttachWindow(&window);
  form.AttachPainter(&presenter);
  form.AttachTextMeasurer(&fonts);

  events::SteadyClock clock;
  platform::EventLoop loop(window, form, presenter, boxes, clock);
  platform::WindowSystem user32(window);
  events::Program program(form, clock, {user32, sound, boxes, loop}, game::GameHandlers());
  program.Start();
  program.Run();
  return 0;
}
