#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <utility>

namespace rt {

/// xoshiro256** with its own range and shuffle routines. A floor is stored as a seed, so what this
/// class returns is part of the save format. Every call but `shuffle` takes exactly one draw. Never
/// draw twice in one expression: the order of evaluation is the compiler's.
class Random {
 public:
  explicit Random(std::int64_t seed = 0) { reseed(seed); }

  void reseed(std::int64_t seed) {
    seed_ = seed;
    auto mixer = static_cast<std::uint64_t>(seed);
    for (std::uint64_t& word : state_) word = splitmix(mixer);
  }
  std::int64_t seed() const { return seed_; }

  /// Uniform in [0, limit).
  double real(double limit = 1) { return static_cast<double>(next() >> 11) * 0x1p-53 * limit; }
  /// Uniform in [low, high).
  double real(double low, double high) { return low + real(high - low); }

  /// Uniform from 0 to `most`, both included; `most` may be negative.
  int whole(int most) { return most < 0 ? -below(1 - most) : below(most + 1); }
  /// Uniform from `low` to `high`, both included.
  int whole(int low, int high) { return low + whole(high - low); }

  /// One element of a range that is not empty.
  template <class Range>
  const auto& element(const Range& range) {
    return std::begin(range)[below(static_cast<int>(std::size(range)))];
  }
  template <class T>
  T choose(std::initializer_list<T> options) {
    return element(options);
  }

  template <class Range>
  void shuffle(Range& range) {
    const auto first = std::begin(range);
    for (int last = static_cast<int>(std::size(range)) - 1; last > 0; --last) {
      std::swap(first[last], first[whole(last)]);
    }
  }

  friend bool operator==(const Random&, const Random&) = default;

 private:
  static std::uint64_t splitmix(std::uint64_t& state) {
    std::uint64_t z = state += 0x9e3779b97f4a7c15;
    z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
    z = (z ^ z >> 27) * 0x94d049bb133111eb;
    return z ^ z >> 31;
  }

  std::uint64_t next() {
    auto& [a, b, c, d] = state_;
    const std::uint64_t result = std::rotl(b * 5, 7) * 9;
    const std::uint64_t shifted = b << 17;
    c ^= a;
    d ^= b;
    b ^= c;
    a ^= d;
    c ^= shifted;
    d = std::rotl(d, 45);
    return result;
  }

  int below(int count) {
    return static_cast<int>((next() >> 32) * static_cast<std::uint64_t>(count) >> 32);
  }

  std::array<std::uint64_t, 4> state_{};
  std::int64_t seed_ = 0;
};

/// The running game's generator.
Random& rng();

}  // namespace rt
