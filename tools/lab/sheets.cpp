// `morvane-lab sheets`: every sprite, enlarged and labelled, on as many pages as it takes.

#include <fmt/core.h>

#include "asset_numbers.h"
#include "lab/commands.h"
#include "runtime/graphics/graphics.h"
#include "runtime/runtime.h"

namespace mv::lab {
namespace {

using rt::gfx;
using rt::Rect;
using rt::Vec2;

constexpr Vec2 page_size{1800, 1400};
constexpr double margin = 12;
constexpr double frame_gap = 4;
constexpr double label_height = 20;
constexpr rt::Colour paper = rt::rgb(40, 37, 52);
constexpr rt::Colour backing = rt::rgb(67, 56, 55);

/// Small sprites are enlarged the most, and large ones shrunk to fit.
double zoom_for(const rt::Sprite& sprite) {
  constexpr double most = 6;
  constexpr double longest_side = 300;
  const double fit = longest_side / std::max(sprite.width, sprite.height);
  return fit < 1 ? fit : std::min(std::floor(fit), most);
}

/// Sets sprites in rows, and starts a new page when one is full.
class Pages {
 public:
  explicit Pages(std::filesystem::path folder) : folder_(std::move(folder)) {
    page_.clear(paper, 1);
  }

  void add(rt::SpriteId id) {
    const rt::Sprite& sprite = rt::sprites()[id];
    const std::string label = fmt::format("{} {}", rt::number_of(id), sprite.name);
    const Vec2 frame = sprite.size() * zoom_for(sprite);
    const double pitch = frame.x + frame_gap;
    // With frames 192 wide the pitch is 196, and 1776 / 196 lets 9 through at most.
    const int shown =
        std::min(sprite.frame_count(), rt::floor_int((page_size.x - 2 * margin) / pitch));
    // The cell is as wide as its frames or its label, whichever is wider. Claiming may turn the
    // page, which saves and clears it, so this comes before any drawing.
    const Vec2 corner =
        claim({std::max(shown * pitch, gfx().text_size(label, pen_).x), label_height + frame.y});

    const auto target = gfx().target(page_);
    {
      const auto smooth = gfx().use(rt::Filter::smooth);
      gfx().draw_text(label, corner, pen_);
    }
    for (int i = 0; i < shown; ++i) {
      const Rect box = Rect::at(corner + Vec2{i * pitch, label_height}, frame);
      gfx().fill_rect(box, backing);
      // Of more frames than fit a row, an even sample.
      gfx().draw_sprite_stretched(id, box, {.frame = 1.0 * i * sprite.frame_count() / shown});
    }
  }

  // Saves the page and starts a blank one at the top left. The count goes up first, so the first
  // file is sheet_01.png.
  void turn() {
    const std::filesystem::path name = folder_ / fmt::format("sheet_{:02}.png", ++written_);
    if (!rt::save_png(page_.read(), name)) throw Failure("cannot write " + name.string());
    page_.clear(paper, 1);
    next_ = {margin, margin};
    row_bottom_ = 0;
  }

 private:
  // Returns the top left corner for a cell of this size. A cell too wide for the row drops below
  // the tallest cell so far; one too tall for what is left of the page turns it and starts again
  // at the margins.
  Vec2 claim(Vec2 size) {
    if (next_.x + size.x > page_size.x) next_ = {margin, row_bottom_ + margin};
    if (next_.y + size.y > page_size.y) turn();
    const Vec2 corner = rt::nearest(next_);
    next_.x += size.x + 2 * margin;
    row_bottom_ = std::max(row_bottom_, next_.y + size.y);
    return corner;
  }

  std::filesystem::path folder_;
  rt::Surface page_ = gfx().make_surface(page_size);
  rt::TextStyle pen_{.font = gfx().make_font(Spr::readable_font), .scale = 2.0 / 3};
  Vec2 next_{margin, margin};
  double row_bottom_ = 0;
  int written_ = 0;
};

}  // namespace

void write_sheets(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  const rt::Runtime runtime(bench_options(rt::VideoBackend::offscreen));
  // Pages makes its surface and font through gfx() as it is constructed, so it is declared after
  // the runtime and destroyed before it.
  Pages pages(folder);
  for (int number = 0; number < rt::sprites().baked_count(); ++number) {
    if (rt::sprites().exists(rt::SpriteId{number})) pages.add(rt::SpriteId{number});
  }
  // claim() only saves a page when the next cell does not fit, so the last page is still unsaved
  // here.
  pages.turn();
}

}  // namespace mv::lab
