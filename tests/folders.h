#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace rt::test {

/// This build's baked assets, for `RuntimeOptions::assets`.
std::filesystem::path baked_assets();
/// A file kept below tests/.
std::filesystem::path fixture(const std::filesystem::path& name);

/// Who is to reach a temporary folder: its owner, or other users too, for a test that plays as one.
enum class Reach { owner, others };

/// A new empty folder, removed with all it holds.
class TemporaryFolder {
 public:
  /// For others, it is made where they may pass through every folder above it: in the temporary
  /// folder, or else in /tmp.
  explicit TemporaryFolder(Reach reach = Reach::owner);
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::filesystem::path& path() const { return path_; }
  /// Why other users cannot reach it, when they cannot.
  const std::optional<std::string>& shut_to_others() const { return shut_to_others_; }

 private:
  std::filesystem::path path_;
  std::optional<std::string> shut_to_others_;
};

}  // namespace rt::test
