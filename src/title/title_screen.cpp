/*
 * Lets code outside the title find rows in its list and start a run from one. The title controller
 * is looked up among the live instances on each call, so the queries simply find nothing when
 * there is no title.
 */
#include "title/title_screen.h"

#include "core/floor_flow.h"
#include "runtime/world/instances.h"
#include "runtime/world/object_types.h"
#include "title/name_prompt.h"
#include "title/title_controller.h"

namespace mv {
namespace {

template <class Test>
std::optional<int> find_row(Test test) {
  const title_controller* title = rt::first_of<title_controller>();
  if (title == nullptr) return std::nullopt;
  const TitleRows& rows = title->list().rows();
  // Rows that cannot be selected are passed over, but the result still counts them, so it fits
  // hand_over.
  const auto found = std::ranges::find_if(
      rows, [&test](const TitleRow& row) { return row.selectable() && test(row); });
  if (found == rows.end()) return std::nullopt;
  return static_cast<int>(found - rows.begin());
}

}  // namespace

rt::Room title_room() {
  return {.name = "title", .size = {hud_width, hud_height}, .instances = {{Obj::title_controller}}};
}

void bind_title(rt::ObjectTypes& types) {
  types.bind<title_controller, cyc_controller, play_button>();
}

bool title_list_ready() {
  const title_controller* title = rt::first_of<title_controller>();
  return title != nullptr && title->stage == TitleStage::list;
}

std::optional<int> find_title_row(std::string_view title) {
  return find_row([title](const TitleRow& row) { return row.slot == 0 && row.title == title; });
}

// The test for a slot above 0 keeps a search for slot 0 from matching class rows.
std::optional<int> find_saved_row(int slot) {
  return find_row([slot](const TitleRow& row) { return row.slot > 0 && row.slot == slot; });
}

// Needs a live title controller. The hand-over comes first so that the character is in progress()
// when the dungeon is entered.
void Begin_Game(int row) {
  rt::first_of<title_controller>()->hand_over(row);
  floor_changer().enter_dungeon();
}

}  // namespace mv
