#pragma once

#include <filesystem>

namespace rt::test {

/// This build's baked assets, for `RuntimeOptions::assets`.
std::filesystem::path baked_assets();
/// A file kept below tests/.
std::filesystem::path fixture(const std::filesystem::path& name);

/// A new empty folder, removed with all it holds.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace rt::test
