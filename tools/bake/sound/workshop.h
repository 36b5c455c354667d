#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "bake/source.h"

namespace bake {

using Arguments = std::vector<std::string>;

Arguments operator+(Arguments first, const Arguments& second);

/// Where one sound is made: a scratch folder, removed afterwards, and the programs run in it.
class Workshop {
 public:
  explicit Workshop(std::filesystem::path folder);
  ~Workshop();
  Workshop(const Workshop&) = delete;
  Workshop& operator=(const Workshop&) = delete;

  std::string file(const std::string& name) const { return (folder_ / name).string(); }

  /// Runs a program, without a shell and on one thread, and returns what it printed. If it fails,
  /// `cause` is blamed.
  std::string run(Arguments command, const Line& cause) const;

  /// Runs sox repeatably and without dither. Clipping counts as failure.
  void sox(const Arguments& arguments, const Line& cause) const;

  /// Sums sound files, each at its own level; the result is the input part of a sox command.
  static Arguments mix_of(const std::vector<std::string>& files);

  double seconds_of(const std::string& sound_file, const Line& cause) const;

 private:
  std::filesystem::path folder_;
};

inline constexpr const char* sample_rate = "44100";

}  // namespace bake
