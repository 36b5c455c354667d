#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "runtime/files.h"
#include "runtime/host/host.h"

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

void start_debug_log() {
  DebugLog& log = the_log();
  if (!log.name || log.started) return;
  log.started = true;
  const fs::path path = storage_path(*log.name);
  std::error_code none_yet;
  fs::rename(path, previous_of(path), none_yet);
  log.file.reset(std::fopen(path.c_str(), "w"));
  if (!log.file) {
    report_failure("Cannot write the debug log " + path.string() + ": " + std::strerror(errno) +
                   ".");
  }
  for (const std::string& line : std::exchange(log.held, {})) debug_output(line);
}

}  // namespace rt
