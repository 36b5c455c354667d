// 2,000 sprites of one atlas through our batcher and through SDL_Renderer. The two take turns
// frame by frame, so that both meet the same load on the machine.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "runtime/graphics/graphics.h"
#include "runtime/random.h"
#include "runtime/runtime.h"

namespace rt {
namespace {

constexpr int sprite_count = 2000;
constexpr int frame_count = 16;
constexpr int frame_side = 16;
constexpr Pixel ink{200, 120, 40, 180};
constexpr WindowSize canvas_size;

// One sprite to draw: the atlas frame it shows and where it lands on the canvas, in pixels.
struct Copy {
  int frame;
  SDL_Rect area;
};

// Makes one list that both painters draw, so their work is the same. Taking the side off the
// canvas size leaves room for the whole sprite, and the frames go round in turn, so neighbours in
// the list differ.
std::vector<Copy> scatter(int side) {
  Random random;
  std::vector<Copy> copies;
  for (int i = 0; i < sprite_count; ++i) {
    const int x = random.whole(canvas_size.width - side);
    const int y = random.whole(canvas_size.height - side);
    copies.push_back({i % frame_count, {x, y, side, side}});
  }
  return copies;
}

class OurPainter {
 public:
  OurPainter() {
    // The sprite is made with its first frame already, so the loop starts at 1 to reach 16.
    for (int i = 1; i < frame_count; ++i) sprite_.add_frame(Image(frame_side, frame_side, ink));
  }

  void paint(const std::vector<Copy>& copies) {
    // The SDL renderer has a context of its own on this thread, so ours has to be made current
    // again before any drawing.
    SDL_GL_MakeCurrent(window_, context_);
    const auto target = gfx().target(canvas_);
    gfx().clear(Col::black, 1);
    for (const auto& [frame, area] : copies) {
      // The whole-number division is exact, as areas are multiples of the frame side: 64 / 16
      // gives scale 4.
      gfx().draw_sprite(sprite_.id(), Vec2(area.x, area.y),
                        {.frame = frame, .scale = area.w / frame_side});
    }
    benchmark::DoNotOptimize(canvas_.pixel({}));  // waits for the drawing
  }

 private:
  // Members are set up in the order they are declared: the runtime has to come first, since the
  // window and context are read from what it left current, and the canvas and sprite use its
  // services.
  Runtime runtime_{{.video = VideoBackend::offscreen}};
  SDL_Window* window_ = SDL_GL_GetCurrentWindow();
  SDL_GLContext context_ = SDL_GL_GetCurrentContext();
  Surface canvas_ = gfx().make_surface(canvas_size.width, canvas_size.height);
  OwnedSprite sprite_ = sprites().make(Image(frame_side, frame_side, ink));
};

class SdlPainter {
 public:
  SdlPainter() {
    // Clears the context attributes set earlier in the process, so that they don't shape this
    // window. The hints below must also come before the renderer is made.
    SDL_GL_ResetAttributes();
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_CreateWindowAndRenderer(1, 1, SDL_WINDOW_HIDDEN, &window_, &renderer_);
    // Leaves the atlas null, which is how works() tells of the failure.
    if (!renderer_) return;

    // The 16 frames lie side by side in one strip of 256 by 16 pixels.
    const Image frames(frame_side * frame_count, frame_side, ink);
    atlas_ = make_texture(SDL_TEXTUREACCESS_STATIC, frames.width(), frames.height());
    SDL_UpdateTexture(atlas_, nullptr, frames.pixels().data(), frames.width() * sizeof(Pixel));
    SDL_SetTextureBlendMode(atlas_, SDL_BLENDMODE_BLEND);
    // The target texture isn't kept: destroying the renderer frees its textures, the atlas among
    // them.
    SDL_SetRenderTarget(
        renderer_, make_texture(SDL_TEXTUREACCESS_TARGET, canvas_size.width, canvas_size.height));
  }
  SdlPainter(const SdlPainter&) = delete;
  SdlPainter& operator=(const SdlPainter&) = delete;
  ~SdlPainter() {
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
  }

  bool works() const { return atlas_ != nullptr; }

  void paint(const std::vector<Copy>& copies) {
    SDL_RenderClear(renderer_);
    for (const auto& [frame, area] : copies) {
      // Frame 3 starts at x = 48 in the strip.
      const SDL_Rect part{frame * frame_side, 0, frame_side, frame_side};
      SDL_RenderCopy(renderer_, atlas_, &part, &area);
    }
    // Reading back one pixel sends off the batched copies and waits for them, so the time covers
    // the drawing and not just the queueing.
    const SDL_Rect corner{0, 0, 1, 1};
    Pixel pixel;
    SDL_RenderReadPixels(renderer_, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
  }

 private:
  SDL_Texture* make_texture(int access, int width, int height) {
    return SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, access, width, height);
  }

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* atlas_ = nullptr;
};

template <class Painter>
double milliseconds_to_paint(Painter& painter, const std::vector<Copy>& copies) {
  // Each painter gets its own clock, because the benchmark's own time spans both of them and the
  // end of the frame.
  const auto start = std::chrono::steady_clock::now();
  painter.paint(copies);
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

void sprites_against_sdl_renderer(benchmark::State& state) {
  const std::vector<Copy> copies = scatter(frame_side * static_cast<int>(state.range(0)));
  OurPainter ours;
  double our_ms = 0;
  double sdl_ms = 0;
  {
    // The block ends the SDL painter, and its context with it, before our last paint.
    SdlPainter sdl;
    if (!sdl.works()) state.SkipWithError(SDL_GetError());
    // The first frame of each compiles its shaders.
    sdl.paint(copies);
    ours.paint(copies);
    gfx().end_frame();
    for ([[maybe_unused]] auto iteration : state) {
      sdl_ms += milliseconds_to_paint(sdl, copies);
      our_ms += milliseconds_to_paint(ours, copies);
      gfx().end_frame();
    }
  }
  ours.paint({});  // leaves our context current for the runtime's shutdown

  // The counter holds the sum over all iterations and is divided by their number when reported.
  // The ratio needs no such division: below 1, our batcher took less time.
  state.counters["ours_ms"] = {our_ms, benchmark::Counter::kAvgIterations};
  state.counters["sdl_ms"] = {sdl_ms, benchmark::Counter::kAvgIterations};
  state.counters["ratio"] = our_ms / sdl_ms;
  state.counters["draw_calls"] = gfx().draw_calls();
}
BENCHMARK(sprites_against_sdl_renderer)
    ->ArgName("scale")
    ->Arg(1)
    ->Arg(4)
    ->Iterations(200)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace rt
