/*
 * Passes frames, surfaces, shaders and drawing state on to the renderer, which holds the state
 * that drawing calls use. Each change made through `use`, `target` or `view` first creates a
 * guard, which saves the state, then alters it and hands the guard to the caller. When the guard
 * ends, the state from before the change comes back. The free functions at the end work out where
 * a frame appears in the real window.
 */
#include "runtime/graphics/graphics.h"

#include <algorithm>
#include <utility>

#include "runtime/graphics/font.h"
#include "runtime/graphics/pixels.h"
#include "runtime/graphics/renderer.h"
#include "runtime/graphics/tiles.h"

namespace rt {

DrawGuard::DrawGuard(Renderer& renderer) : renderer_(&renderer) { renderer.save_state(); }

// The guard moved from is left with null, so its destructor does nothing and the state is restored
// once.
DrawGuard::DrawGuard(DrawGuard&& other) noexcept
    : renderer_(std::exchange(other.renderer_, nullptr)) {}

DrawGuard::~DrawGuard() {
  if (renderer_) renderer_->restore_state();
}

// `sprites` is kept by reference and must outlive this object.
Graphics::Graphics(std::unique_ptr<GraphicsBackend> backend, const Sprites& sprites,
                   Vec2 window_size)
    : sprites_(sprites),
      renderer_(std::make_unique<Renderer>(std::move(backend), sprites, window_size)),
      tiles_(std::make_unique<Tiles>()) {}

// Defined here because destroying the members needs the complete Renderer, Tiles and Font, which
// the header only declares.
Graphics::~Graphics() = default;

Surface Graphics::make_surface(int width, int height) {
  Surface surface;
  renderer_->make_surface(*surface.slot(), std::max(width, 1), std::max(height, 1));
  return surface;
}

Surface Graphics::make_surface(Vec2 size) {
  // Rounded first and raised to 1 afterwards, so a size of 0.2 by 0.2 gives one pixel.
  return make_surface(nearest_int(size.x), nearest_int(size.y));
}

void Graphics::lose_surfaces() { renderer_->lose_surfaces(); }

DrawGuard Graphics::use(Blend blend) {
  DrawGuard guard(*renderer_);
  renderer_->state().blend = blend;
  return guard;
}

DrawGuard Graphics::use(Filter filter) {
  DrawGuard guard(*renderer_);
  set_filter(filter);
  return guard;
}

DrawGuard Graphics::use(Shader shader) {
  DrawGuard guard(*renderer_);
  renderer_->state().shader = shader;
  // A palette swap from an outer guard would otherwise stay set beside the new shader. This guard
  // brings both back.
  renderer_->state().swap = {};
  return guard;
}

DrawGuard Graphics::use(PaletteSwap swap) {
  DrawGuard guard(*renderer_);
  renderer_->state().swap = swap;
  return guard;
}

DrawGuard Graphics::target(const Surface& surface) {
  DrawGuard guard(*renderer_);
  renderer_->state().surface = surface.slot();
  // A view describes an area for the target before this one, so the surface starts without it. To
  // have a view on a surface, call `target` first and `view` second.
  renderer_->state().view.reset();
  return guard;
}

DrawGuard Graphics::view(const Rect& area) {
  DrawGuard guard(*renderer_);
  // Set before the zoom is read, so that the corner is rounded for the new view and not the one
  // before. At a zoom of 4, a corner at 10.3 is 41.2 target pixels, which becomes 41 and so 10.25.
  // The size is left alone, and a zoom of 0 skips the division.
  renderer_->state().view = area;
  if (const Vec2 zoom = renderer_->zoom(); zoom.x > 0 && zoom.y > 0) {
    renderer_->state().view = Rect::at(nearest(area.corner() * zoom) / zoom, area.size());
  }
  return guard;
}

// Makes no guard of its own, so the change lasts until an enclosing guard restores the state.
void Graphics::set_filter(Filter filter) { renderer_->state().filter = filter; }

Rect Graphics::visible_area() const { return renderer_->visible_area(); }

Shader Graphics::shader(std::string_view name) { return renderer_->shaders().find(name); }

Uniform Graphics::uniform(Shader shader, std::string_view name) {
  return renderer_->shaders().uniform(shader, name);
}

void Graphics::set(Uniform uniform, double value) { renderer_->shaders().set(uniform, {value}); }

void Graphics::set(Uniform uniform, Vec2 value) {
  renderer_->shaders().set(uniform, {value.x, value.y});
}

void Graphics::set_sampler(Uniform sampler, const Surface& surface) {
  renderer_->shaders().set_sampler(sampler, {.surface = surface.slot()});
}

void Graphics::set_sampler(Uniform sampler, SpriteId sprite, double frame) {
  renderer_->shaders().set_sampler(sampler, {.sprite = sprite, .frame = frame});
}

Vec2 Graphics::window_size() const { return renderer_->window_size(); }

bool Graphics::draws() const { return renderer_->draws(); }

void Graphics::begin_frame(Vec2 drawable_size, FrameFit fit) {
  renderer_->begin_frame(drawable_size, fit);
}

Rect Graphics::shown_frame() const { return renderer_->shown_frame(); }

void Graphics::end_frame() { renderer_->end_frame(); }

Image Graphics::screenshot() {
  Image shot = renderer_->read_frame();
  // Drawing can leave any alpha in the frame, and a saved picture would then have see-through
  // places.
  for (Pixel& pixel : shot.pixels()) pixel.alpha = white_pixel.alpha;
  return shot;
}

int Graphics::draw_calls() const { return renderer_->draw_calls(); }

Rect letterbox(Vec2 size, Vec2 drawable_size) {
  // The smaller ratio decides, so that both sides fit: 640 by 360 in 1280 by 800 has room for 2
  // and 2.22, which gives 1280 by 720 at (0, 40). `size` must not be 0 either way.
  const Vec2 room = drawable_size / size;
  const Vec2 fitted = nearest(size * std::min(room.x, room.y));
  return Rect::at(nearest((drawable_size - fitted) / 2), fitted);
}

Rect shown_frame(Vec2 size, Vec2 drawable_size, FrameFit fit) {
  return fit == FrameFit::whole_window ? Rect::at({}, drawable_size)
                                       : letterbox(size, drawable_size);
}

}  // namespace rt
