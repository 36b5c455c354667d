#include "editor/file_commands.h"

#include "editor/draft.h"
#include "runtime/files.h"
#include "runtime/host/dialogs.h"
#include "runtime/host/host.h"

namespace mv {
namespace {

constexpr std::string_view level_filter = "Level|*.CLEAN";

rt::Dialogs& dialogs() { return rt::host().dialogs(); }

/// A bare name gets the extension, or the open dialog would never show the file. When that makes
/// it the name of another file the dialog comes back, for only it can ask about overwriting.
std::optional<std::filesystem::path> choose_destination() {
  auto file = dialogs().choose_file_to_save(level_filter, "New Level");
  while (file && !file->has_extension()) {
    *file += level_extension;
    if (rt::file_exists(*file)) file = dialogs().choose_file_to_save(level_filter, file->string());
  }
  return file;
}

}  // namespace

void New_Room(Draft& draft) { draft.clear(); }

void Open_Room(Draft& draft) {
  const auto file = dialogs().choose_file_to_open(level_filter);
  if (!file) return;
  try {
    draft.load(grid_array_read_buffer(*file));
  } catch (const LevelFileError& error) {
    dialogs().show_message(error.what());
  }
}

void Save_Room(const Draft& draft) {
  const auto file = choose_destination();
  if (!file) return;
  try {
    write_level_file(grid_array_write_buffer(draft.cropped(), writer_stamp), *file);
  } catch (const LevelFileError& error) {
    dialogs().show_message(error.what());
  }
}

}  // namespace mv
