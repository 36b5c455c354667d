/*
 * Turns quads in view coordinates into batched draw calls, and keeps the window's frame and the
 * surfaces in step with that batch. A quad passes through `place`, which drops what is out of
 * view, then `paint` and `submit`, which picks a shader and queues the call. Queued quads reach
 * the backend later, so clearing, reading or freeing a texture first flushes the batch if it uses
 * that texture. `begin_frame` decides whether the frame is the window itself or a texture, and
 * `end_frame` scales such a texture into the window.
 */
#include "runtime/graphics/renderer.h"

#include <algorithm>
#include <utility>

#include "runtime/graphics/graphics.h"

namespace rt {
namespace {

using BuiltIn = ShaderLibrary::BuiltIn;

/// From this many pixels on, a fill saves more by not sampling than its own draw call costs.
constexpr double large_fill = 256 * 256;

Vec2 size_of(const RenderTarget& target) {
  return {static_cast<double>(target.width), static_cast<double>(target.height)};
}

RenderTarget window_of(Vec2 size) {
  return {TextureId::window, nearest_int(size.x), nearest_int(size.y)};
}

void paint(GpuVertex& vertex, Vec2 uv, Colour colour, double alpha) {
  // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and this runs for every vertex
  const auto opacity = static_cast<std::uint32_t>(std::clamp(alpha, 0.0, 1.0) * 255 + 0.5);
  vertex.u = static_cast<float>(uv.x);
  vertex.v = static_cast<float>(uv.y);
  // Opacity takes the top byte, so alpha 0.5 gives 127.5 + 0.5 = 128 there; the mask keeps higher
  // bits of `bgr` out of it.
  vertex.abgr = (colour.bgr & Col::white.bgr) | opacity << 24;
}

}  // namespace

Renderer::Renderer(std::unique_ptr<GraphicsBackend> backend, const Sprites& sprites,
                   Vec2 window_size)
    : backend_(std::move(backend)),
      sprites_(sprites),
      draws_(backend_->draws()),
      batch_(*backend_),
      textures_(*backend_, batch_, sprites),
      shaders_(*backend_, batch_, textures_, sprites),
      window_size_(window_size),
      window_(window_of(window_size)),
      shown_frame_(Rect::at({}, window_size)),
      frame_(window_) {}

Renderer::~Renderer() {
  for (SurfaceSlot* slot : surfaces_) *slot = {};
}

void Renderer::restore_state() {
  state_ = std::move(saved_.back());
  saved_.pop_back();
}

Rect Renderer::visible_area() const {
  return state_.view ? *state_.view : Rect::at({}, size_of(target()));
}

Vec2 Renderer::zoom() const { return size_of(target()) / visible_area().size(); }

void Renderer::draw(const TexturePart& picture, const Corners& at, const Rect& uv, Colour colour,
                    double alpha) {
  GpuQuad quad;
  if (!place(at, quad)) return;
  const Corners uvs = corners_of(uv);
  for (std::size_t i = 0; i < quad.size(); ++i) paint(quad[i], uvs[i], colour, alpha);
  submit(picture, quad, BuiltIn::plain);
}

void Renderer::draw(const TexturePart& picture, const std::array<Vertex, 4>& vertices) {
  GpuQuad quad;
  if (!place({vertices[0].at, vertices[1].at, vertices[2].at, vertices[3].at}, quad)) return;
  for (std::size_t i = 0; i < quad.size(); ++i) {
    paint(quad[i], vertices[i].uv, vertices[i].colour, vertices[i].alpha);
  }
  submit(picture, quad, BuiltIn::plain);
}

void Renderer::fill(const Corners& at, Colour colour, double alpha) {
  GpuQuad quad;
  if (!place(at, quad)) return;
  const TexturePart white = textures_.white();
  for (GpuVertex& vertex : quad) paint(vertex, white.uv.corner(), colour, alpha);
  // The diagonal in target pixels: 200 by 100 units at a zoom of 2 give 400 * 200 = 80000, above
  // the 65536 of `large_fill`. For a turned fill it is only an estimate.
  const Vec2 span = (at[2] - at[0]) * zoom();
  submit(white, quad,
         std::abs(span.x * span.y) >= large_fill ? BuiltIn::untextured : BuiltIn::plain);
}

bool Renderer::place(const Corners& at, GpuQuad& quad) const {
  const Rect shown = visible_area();
  const auto [left, right] = std::minmax({at[0].x, at[1].x, at[2].x, at[3].x});
  const auto [top, bottom] = std::minmax({at[0].y, at[1].y, at[2].y, at[3].y});
  // The test uses the box round the corners, so a turned quad may pass without showing, but none
  // that shows is dropped.
  if (!shown.overlaps({left, top, right, bottom})) return false;

  // A texture keeps its top in row 0; the window has it in the last row.
  const double down = target().texture == TextureId::window ? -2 : 2;
  // Maps the visible area to -1..1: in a view from 0 to 320, x = 320 gives (320 - 160) * 2 / 320 =
  // 1.
  const Vec2 to_clip = Vec2{2, down} / shown.size();
  const Vec2 centre = shown.centre();
  for (std::size_t i = 0; i < quad.size(); ++i) {
    const Vec2 clip = (at[i] - centre) * to_clip;
    quad[i].x = static_cast<float>(clip.x);
    quad[i].y = static_cast<float>(clip.y);
  }
  return true;
}

void Renderer::submit(const TexturePart& picture, const GpuQuad& quad, BuiltIn plain) {
  DrawCall call{.target = target(),
                .blend = state_.blend,
                .filter = state_.filter,
                .textures = {picture.texture}};
  if (picture.texture == call.target.texture) return;  // a surface cannot be drawn into itself
  // Comes before the quad is queued, or the clear would wipe it. A draw to a surface leaves the
  // frame's clear pending.
  if (!state_.surface) clear_new_frame();
  // Completes `call` and may flush quads queued under older uniform values, so it must run before
  // `add`.
  shaders_.prepare(choose_shader(plain), picture.uv, call);
  batch_.add(call, quad);
}

Shader Renderer::choose_shader(BuiltIn plain) {
  // A swap outranks the shader that is set, which outranks the blend's own. A palette without
  // frames counts as no swap.
  const bool swaps = state_.swap.palette != SpriteId::none && sprites_.exists(state_.swap.palette);
  if (swaps) return shaders_.swapping(state_.swap);
  if (state_.shader != Shader::none) return state_.shader;
  // A reflection is weighted by two alphas, and the blend stage can apply only one of them.
  return shaders_.built_in(state_.blend == Blend::reflection ? BuiltIn::premultiplied : plain);
}

void Renderer::clear(Colour colour, double alpha) {
  if (!state_.surface) {
    // This clear replaces the black one that was put off, which would otherwise wipe it at the
    // first draw.
    frame_needs_clear_ = false;
    clear(frame_, colour, alpha);
  } else if (state_.surface->exists()) {
    clear(state_.surface->target, colour, alpha);
  }
}

void Renderer::clear(const RenderTarget& target, Colour colour, double alpha) {
  batch_.flush_if_using(target.texture);
  backend_->clear(target, colour, alpha);
}

Image Renderer::read(const RenderTarget& target, const Region& part) {
  batch_.flush_if_using(target.texture);
  return backend_->read(target, part);
}

void Renderer::make_surface(SurfaceSlot& slot, int width, int height) {
  const TextureId texture = backend_->make_texture(width, height, GraphicsBackend::Wrap::clamp);
  slot = {.renderer = this, .target = {texture, width, height}};
  surfaces_.insert(&slot);
  backend_->clear(slot.target, Col::black, 0);
}

// The set holds addresses, so a slot that changes place must be entered anew, or the destructor
// and `lose_surfaces` would write to the old one.
void Renderer::move_surface(SurfaceSlot& from, SurfaceSlot& to) {
  to = std::exchange(from, {});
  surfaces_.erase(&from);
  surfaces_.insert(&to);
}

void Renderer::free_surface(SurfaceSlot& slot) {
  batch_.flush_if_using(slot.target.texture);
  backend_->free_texture(slot.target.texture);
  surfaces_.erase(&slot);
  slot = {};
}

// Starts from `begin()` each time, because `free_surface` erases the entry it is given.
void Renderer::lose_surfaces() {
  while (!surfaces_.empty()) free_surface(**surfaces_.begin());
}

void Renderer::begin_frame(Vec2 drawable_size, FrameFit fit) {
  batch_.flush();
  window_ = window_of(drawable_size);
  shown_frame_ = rt::shown_frame(window_size_, drawable_size, fit);
  // A 320 by 240 game in a 640 by 480 window draws into a 320 by 240 texture; once the sizes match
  // again, the texture is freed.
  const bool needs_texture = window_ != window_of(window_size_);
  const bool has_texture = frame_.texture != TextureId::window;
  if (needs_texture && !has_texture) {
    frame_.texture =
        backend_->make_texture(frame_.width, frame_.height, GraphicsBackend::Wrap::clamp);
  } else if (has_texture && !needs_texture) {
    backend_->free_texture(std::exchange(frame_.texture, TextureId::window));
  }
  frame_needs_clear_ = true;
}

void Renderer::clear_new_frame() {
  if (std::exchange(frame_needs_clear_, false)) clear(frame_, Col::black, 1);
}

void Renderer::end_frame() {
  // Covers a frame in which nothing was drawn, which would otherwise show old pixels.
  clear_new_frame();
  if (draws_ && frame_.texture != TextureId::window) present_scaled();
  batch_.flush();
  draw_calls_ = batch_.take_call_count();
  textures_.forget_deleted_sprites();
}

void Renderer::present_scaled() {
  const DrawGuard guard(*this);
  // Posing the window as a surface makes `target()` return it, while view, shader and swap fall
  // back to their defaults.
  state_ = {.surface = std::make_shared<SurfaceSlot>(SurfaceSlot{this, window_}),
            .blend = Blend::off,
            .filter = Filter::smooth};
  clear(window_, Col::black, 1);
  const TexturePart frame{.texture = frame_.texture};
  draw(frame, corners_of(shown_frame_), frame.uv, Col::white, 1);
}

Image Renderer::read_frame() {
  clear_new_frame();
  return read(frame_, {0, 0, frame_.width - 1, frame_.height - 1});
}

}  // namespace rt
