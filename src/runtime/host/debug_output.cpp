#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "runtime/files.h"
#include "runtime/host/host.h"
#include "runtime/platform/file_writes.h"

namespace rt {
namespace {

namespace fs = std::filesystem;

struct CloseFile {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

/// Where the program's debug output goes: one for the whole program.
struct DebugLog {
  std::optional<fs::path> name;  ///< none: standard error
  std::vector<std::string> held;
  std::unique_ptr<std::FILE, CloseFile> file;  ///< null before the start, or if it failed
  bool started = false;
};

/// Never destroyed, so that a line written while the program ends still has somewhere to go.
DebugLog& the_log() {
  static DebugLog& log = *new DebugLog;
  return log;
}

void write_line(std::FILE* to, std::string_view line) {
  std::fprintf(to, "%.*s\n", static_cast<int>(line.size()), line.data());
}

fs::path previous_of(const fs::path& path) {
  fs::path previous = path;
  previous.replace_extension(".previous" + path.extension().string());
  return previous;
}

}  // namespace

void debug_output(std::string_view line) {
  DebugLog& log = the_log();
  if (!log.name) {
    write_line(stderr, line);
  } else if (!log.started) {
    log.held.emplace_back(line);
  } else if (log.file) {
    write_line(log.file.get(), line);
    std::fflush(log.file.get());  // a crash must not take the last lines with it
  }
}

void report_failure(std::string_view line) {
  write_line(stderr, line);
  if (the_log().name) debug_output(line);
}

void log_debug_output(fs::path name) {
  DebugLog& log = the_log();
  log.name = std::move(name);
  log.held.clear();
  log.file.reset();
  log.started = false;
}

std::optional<std::string> start_debug_log() {
  DebugLog& log = the_log();
  if (!log.name || log.started) return std::nullopt;
  log.started = true;
  const fs::path path = storage_path(*log.name);
  platform::LogFile begun = platform::begin_log(path, previous_of(path));
  log.file.reset(begun.file);
  if (!log.file) report_failure(begun.failure);
  for (const std::string& line : std::exchange(log.held, {})) debug_output(line);
  if (!log.file) return std::move(begun.failure);
  return std::nullopt;
}

}  // namespace rt
