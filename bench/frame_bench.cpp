// Cost of drawing: a typical frame's damaged areas, and the whole window after an expose,
// onto an offscreen surface the size of a 1024x768 screen.
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include "events/testing/fake_platform.h"
#include "game/game.h"
#include "platform/caption_cache.h"
#include "platform/fonts.h"
#include "platform/pictures.h"
#include "platform/surface_canvas.h"
#include "scene/drawing.h"

namespace {

constexpr int kWidth = 1024, kHeight = 768;

// Declared first in the fixture, so the font engine outlives the fonts opened on it.
struct FontEngine {
  FontEngine() { TTF_Init(); }
  ~FontEngine() { TTF_Quit(); }
};

// A game a few seconds in, with the drawing layer attached as in play.
struct DrawingFixture {
  DrawingFixture() {
    harness.form.Attach({.text = &fonts});
    harness.Start();
    harness.RunFor(3000);
    harness.form.TakeDamage();
    canvas.SetTarget(surface);
  }
  ~DrawingFixture() { SDL_FreeSurface(surface); }

  FontEngine font_engine;
  events::testing::Harness harness{game::GameHandlers(), kWidth, kHeight};
  platform::Fonts fonts;
  platform::Pictures pictures{STARZAP_ASSETS_DIR};
  platform::CaptionCache captions{fonts};
  platform::SurfaceCanvas canvas{pictures, captions, harness.form.TwipsPerPixel()};
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_XRGB8888);
};

// What the given milliseconds of ticks touched, cleared and drawn again: 16 ms is one display
// refresh (the frame colours tick), 100 ms a frame in which every moving thing ticked too.
void BM_Frame(benchmark::State& state) {
  DrawingFixture f;
  f.harness.RunFor(state.range(0));
  const std::vector<scene::PixelRect> rects = scene::CoalesceDamage(
      f.harness.form.TakeDamage(), {0, 0, kWidth, kHeight}, f.harness.form.TwipsPerPixel());
  for (auto _ : state) scene::RedrawAreas(f.harness.form, f.canvas, rects);
  state.counters["rectangles"] = static_cast<double>(rects.size());
}
BENCHMARK(BM_Frame)->Arg(16)->Arg(100)->Unit(benchmark::kMicrosecond);

void BM_WholeWindow(benchmark::State& state) {
  DrawingFixture f;
  const scene::PixelRect whole{0, 0, kWidth, kHeight};
  for (auto _ : state) scene::RedrawAreas(f.harness.form, f.canvas, std::span(&whole, 1));
}
BENCHMARK(BM_WholeWindow)->Unit(benchmark::kMicrosecond);

}  // namespace
