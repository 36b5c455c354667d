#include "items/item_dump.h"

#include <fmt/core.h>

#include <string>

#include "core/errors.h"
#include "core/text/strings.h"
#include "items/stored_record.h"
#include "runtime/files.h"
#include "runtime/graphics/sprites.h"

namespace mv {
namespace {

std::string header_of(ItemKey key, const item_record& record) {
  if (key.is_copy()) return fmt::format("[{}]\n", value_text(key_to_value(key)));
  const rt::SpriteId sprite = real_item_sprite(key);
  const std::string name =
      sprite == rt::SpriteId::none ? record.name : string_normalize(rt::sprites()[sprite].name);
  return fmt::format("[{}:{}]\n", name, key.number());
}

/// The fields as the game holds them, not as the save file stores them: a worn look is the number
/// of its sprite or of its tint, and the three that every record is made with are there even when
/// they hold their defaults.
rt::Map fields_of(const item_record& record) {
  rt::Map fields = record_to_map(record);
  fields["Type"] = type_name(record.type);
  fields["Tooltip"] = record.tooltip;
  fields["Treasure Chance"] = record.treasure_chance;
  if (const auto* tint = std::get_if<Colour>(&record.worn)) {
    fields["Worn"] = tint->bgr;
  } else if (const auto* sprite = std::get_if<rt::SpriteId>(&record.worn)) {
    fields["Worn"] = rt::number_of(*sprite);
  }
  return fields;
}

}  // namespace

void item_map_dump(const std::filesystem::path& path, const ItemMap& items) {
  std::string text;
  for (const auto& [key, record] : items) {
    if (!key) continue;
    if (!text.empty()) text += '\n';
    text += header_of(key, record);
    for (const auto& [field, value] : fields_of(record)) {
      text += fmt::format("{}:{}\n", value_text(field), value_text(value));
    }
  }
  // Never through a link: what one names is the player's own.
  if (const rt::FileWrite written = rt::write_file(path, text); !written) {
    MV_Error(fmt::format("{} could not be written: {}.", path.string(), written.reason()),
             Severity::minor);
  }
}

}  // namespace mv
