// The platform's parts built in start-up order and wired to one another once.
#include "platform/game_platform.h"

#include <SDL.h>
#include <malloc.h>

#include <cmath>
#include <cstdio>
#include <utility>

#include "events/journal.h"
#include "platform/colour_depth.h"
#include "platform/desktop_dpi.h"
#include "platform/first_frame_stamp.h"
#include "platform/hang_up.h"
#include "platform/key_repeat.h"
#include "platform/replay_window.h"

namespace platform {
namespace {

// What start-up decoded and let go (the nebula, fontconfig's configuration, the decoders'
// buffers on their threads) goes back to the system before the sound device and the music take
// their share, so that it never counts in the game's peak.
void ReleaseFreedMemory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

}  // namespace

WindowParts::WindowParts(Window& window, scene::Form& form, Pictures& pictures,
                         float twips_per_pixel, FontFiles font_files, const events::Clock& clock,
                         events::Menu menu)
    : fonts(twips_per_pixel, std::move(font_files)),
      captions(fonts),
      presenter(window, form, pictures, captions),
      boxes(fonts, [this](const scene::PixelRect& area) { presenter.Invalidate(area); }),
      note(fonts, [this](const scene::PixelRect& area) { presenter.Invalidate(area); }),
      caption(
          fonts, [this](const scene::PixelRect& area) { presenter.Invalidate(area); },
          FadingNote::Place::kTopCentre),
      pads(keys),
      loop(window, form, presenter, boxes, keys, pads, screenshots, note, clock),
      desktop(window, keys, form, menu, boxes) {}

GamePlatform::GamePlatform(scene::Form& form, const events::Clock& clock,
                           const GamePlatformOptions& options)
    : clock_(clock), pictures_(options.assets) {
  // SDL first: it starts its video while no other thread reads the environment.
  if (options.start_sdl) {
    sdl_.emplace();
    if (!sdl_->Ok()) return;
    EndOnHangUp();
  }
  // These run on the side from here on, while the window opens: the pictures decode, the
  // caption faces are looked up, the player's pad mappings are read.
  pictures_.Preload(form);
  font_files_.emplace();
  pad_mappings_ = ReadPadMappings(options.gamepad_mappings);
  // The players catch up once the device is open, after the first frame. The sound files are
  // looked for in the player's folders and then in the assets folder.
  if (options.sound) {
    audio_.emplace(std::cerr, /*open_later=*/true);
    audio_->SetVolumes(options.music_volume, options.effects_volume);
    sound_files_.emplace(options.assets);
    effects_.emplace(*audio_, *sound_files_);
    music_.emplace(*audio_, *sound_files_);
  }
  OpenWindow(form, options);
}

// The parts go before the window they draw into, and the players before their device.
GamePlatform::~GamePlatform() = default;

void GamePlatform::OpenWindow(scene::Form& form, const GamePlatformOptions& options) {
  // The desktop shows the game's name; Form1's own caption stays as the layout has it.
  Window& window = window_.emplace(
      "Starzap",
      std::vector<std::string>{options.assets + "icon.png", options.assets + "icon-64.png",
                               options.assets + "icon-128.png"},
      options.placement);
  if (!window.Ok()) return;
  if (const std::string problem = ColourDepthProblem(window.Handle()); !problem.empty()) {
    std::fprintf(stderr, "starzap: %s\n", problem.c_str());
    return;
  }
  window.SetFramedSize(options.framed_width, options.framed_height);
  int width = 0, height = 0;
  window.Size(width, height);
  // Twips keep their size in inches: 1440 to the inch at the desktop's resolution, or at the
  // scale asked for; a replay's at the scale of its journal. Through the journal's unit, so
  // that a replay converts exactly as the recorded run did.
  const double dots_per_inch =
      options.scale ? kStandardDotsPerInch * *options.scale : DesktopDotsPerInch(window.Handle());
  const float twips_per_pixel = events::TwipsPerPixelAt(options.journal_milli_dpi.value_or(
      static_cast<std::int32_t>(std::lround(dots_per_inch * 1000))));
  form.SetTwipsPerPixel(twips_per_pixel);
  form.SetSizeInPixels(width, height);

  parts_ = std::make_unique<WindowParts>(window, form, pictures_, twips_per_pixel,
                                         std::move(*font_files_), clock_, options.menu);
  WindowParts& parts = *parts_;
  parts.presenter.SetBoxes(&parts.boxes);
  parts.presenter.SetNote(&parts.note);
  parts.presenter.SetCaption(&parts.caption);
  window.OnRedrawAll([&parts] { parts.presenter.RedrawAll(); });
  parts.boxes.SetWindowSize(width, height);
  parts.note.SetWindowWidth(width);
  parts.caption.SetWindowWidth(width);
  parts.loop.SetComfort(options.keys, options.pause_on_focus_loss);
  // The sound device, looking for gamepads and the larger icons wait until the first frame is
  // up, so they never delay it: on two cores, work beside it takes its time too.
  parts.presenter.OnFirstFrame([this, &window, &parts] {
    StampFirstFrame();
    ReleaseFreedMemory();
    if (audio_) audio_->Open();
    window.SetEveryIcon();
    // A window manager does not always hand the keyboard to a new window (one start in three
    // under openbox once went without it): the game asks for it once it shows.
    SDL_RaiseWindow(window.Handle());
    parts.pads.Open(DesktopKeyRepeat(window.Handle()), std::move(pad_mappings_));
  });
}

events::Platform GamePlatform::Calls() {
  WindowParts& parts = *parts_;
  events::SoundCall& sound = effects_ ? static_cast<events::SoundCall&>(*effects_) : silence_;
  return {parts.desktop,
          sound,
          parts.boxes,
          parts.loop,
          {.text = &parts.fonts,
           .painter = &parts.presenter,
           .window = &*window_,
           .music = music_ ? &*music_ : nullptr}};
}

events::ReplayHooks GamePlatform::ReplayHooks() {
  return WindowedReplayHooks(*window_, *parts_);
}

void GamePlatform::PrepareEffect(const std::string& file) {
  if (effects_) effects_->Prepare(file);
}

void GamePlatform::NewGame() {
  parts_->boxes.CloseAll();
  parts_->presenter.RedrawAll();
  // A new start's window is opaque and takes every click, whatever the last game left.
  parts_->desktop.SetWindowLongA(window_->NativeHandle(), events::GWL_EXSTYLE, 0);
}

void GamePlatform::ShowNotices(store::Notices& notices) {
  parts_->loop.ShowNotices(notices);
}

void GamePlatform::OnWindowModeChanged(
    std::function<void(bool full_screen, events::WindowSize framed)> changed) {
  parts_->loop.OnWindowModeChanged([this, changed = std::move(changed)] {
    events::WindowSize framed;
    window_->FramedSize(framed.width, framed.height);
    changed(window_->FullScreen(), framed);
  });
}

void GamePlatform::CloseWindow() {
  // Off the screen first: what the parts close after it the player does not wait for.
  if (window_ && window_->Ok()) window_->Withdraw();
  parts_.reset();
  window_.reset();
  // A window that never opened left the caption faces' lookup to itself: it is waited for here,
  // so that the process does not end with fontconfig half-way through on its thread.
  font_files_.reset();
}

}  // namespace platform
