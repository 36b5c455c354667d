#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/colour.h"
#include "runtime/files.h"

namespace rt {

/// Alpha is straight, not premultiplied.
struct Pixel {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  std::uint8_t alpha = 0;

  constexpr Colour colour() const { return rgb(red, green, blue); }

  friend constexpr bool operator==(Pixel, Pixel) = default;
};

/// A picture in main memory, row by row from the top.
class Image {
 public:
  Image() = default;
  Image(int width, int height, Pixel fill = {})
      : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, fill) {}

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return pixels_.empty(); }
  bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  Pixel& operator()(int x, int y) { return pixels_[index(x, y)]; }
  const Pixel& operator()(int x, int y) const { return pixels_[index(x, y)]; }
  std::span<Pixel> pixels() { return pixels_; }
  std::span<const Pixel> pixels() const { return pixels_; }

  friend bool operator==(const Image&, const Image&) = default;

 private:
  std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }

  int width_ = 0;
  int height_ = 0;
  std::vector<Pixel> pixels_;
};

/// The longest side accepted unless the caller says otherwise.
inline constexpr int largest_png_side = 4096;

/// The bytes of a PNG file; none for an empty picture.
std::optional<std::string> encode_png(const Image& image);
/// Safe on any bytes: none when they are damaged or a side is longer than `largest_side`.
std::optional<Image> decode_png(std::string_view bytes, int largest_side = largest_png_side);

/// A PNG file of a picture of that size, as `encode_png` writes one: its signature and its header.
FileKind png_file_kind(int width, int height);

/// These two name files as `runtime/files.h` does, and the write is as safe: it goes through a
/// link only for a file of the save set, which tells the kind its link must lead to.
[[nodiscard]] FileWrite save_png(const Image& image, const std::filesystem::path& name);
std::optional<Image> load_png(const std::filesystem::path& name,
                              int largest_side = largest_png_side);

}  // namespace rt
