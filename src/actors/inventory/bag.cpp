/*
 * Carries the results of inventory moves over to the player, the screen and the world. A move
 * yields a MoveResult, settle shows it and sets down what it spilled, and Define_Equipment then
 * recomputes all that depends on the contents, with Define_Onhand as one of its steps. Opening and
 * closing the screen pauses and resumes play around such moves.
 */
#include "actors/inventory/bag.h"

#include "actors/inventory/pointer.h"
#include "actors/objects/floor_items.h"
#include "actors/player/player.h"
#include "core/camera.h"
#include "core/sound.h"
#include "effects/messages.h"
#include "effects/particles.h"
#include "effects/popper.h"
#include "effects/scene.h"
#include "items/equipment.h"
#include "items/moves.h"
#include "runtime/host/host.h"
#include "runtime/particles/particles.h"
#include "runtime/world/world.h"

namespace mv {
namespace {

constexpr int toggle_haptic = 2;
constexpr int lift_haptic = 11;
constexpr int place_haptic = 26;
constexpr int refusal_haptic = 44;
constexpr double toggle_priority = 50;

void set_open(bool open) {
  // One assignment sets all three flags, so the screen, the pause and the screen effect cannot
  // disagree.
  flow().inventory_enabled = flow().Pause = screen_effects().ASH.inventory = open;
  timing().scale = open ? frozen_scale : ticks_per_second;
  Saudio_play_sound(open ? Snd::inventory_open_snd : Snd::inventory_close_snd, toggle_priority);
  rt::host().play_haptic(toggle_haptic);
}

}  // namespace

void Define_Equipment() {
  player* hero = the_player();
  if (hero == nullptr) return;

  Enchantment_Checks(hero->acid_spawn);
  hero->armour_stats = Equipment_Stats();
  // A stone dropped or stolen ends its channel, whose ring would stay over the player without it.
  if (Inventory()[Bag::amulet].stack.key != Item::travel_stone) handling().havening = false;
  // This may run Anvil_Crafting on the anvil's grid, so it has to come before the loop that
  // refreshes the icons of that grid.
  Define_Onhand();
  for (const GridSet set : {GridSet::bag, GridSet::anvil}) {
    SlotGrid& slots = possessions()[set];
    nullify_empty_grids(slots);
    set_maxanim(slots, rt::sprites(), item_map());
    set_sprs(slots);
  }
  hud().inv_surf_refresh = true;
}

void Define_Onhand() {
  player* hero = the_player();
  if (hero == nullptr) return;

  const InHand hands = in_hand(character().offhand);
  hero->Estat.held_item = hands.held;
  hero->Estat.shield = hands.shield;
  hero->figure.face_covered = hands.face_covered;
  hero->set_onhand();
  // Without this, the anvil would not be worked out again when just the chosen hotbar item
  // changes.
  if (hero->workaccess) Anvil_Crafting(possessions().Anvil_Inventory, item_map());
}

void settle(const MoveResult& move) {
  constexpr Vec2 overhead{0, -8};
  player* hero = the_player();
  if (hero == nullptr) return;

  if (move.notice) pop_message(move.notice->text, move.notice->colour);
  if (move.interrupted) pop(hero->position() + overhead, "Interrupted!", PopStyle::notice);
  if (move.look_changed) hero->refresh_sprite = true;
  if (move.scroll_learnt) Save_Determinants();
  for (const ItemStack& stack : move.spilled) set_down(stack, hero->position());
  // Comes last, so that the refresh sees the inventory as the move left it. It runs for each
  // settled move, even one with nothing to show.
  Define_Equipment();
}

void settle_by_hand(const MoveResult& move) {
  switch (move.kind) {
    // A click that did nothing skips the refresh as well as the haptic.
    case MoveResult::Kind::nothing: return;
    case MoveResult::Kind::lifted: rt::host().play_haptic(lift_haptic); break;
    case MoveResult::Kind::placed: rt::host().play_haptic(place_haptic); break;
    case MoveResult::Kind::sent_back: rt::host().play_haptic(refusal_haptic); break;
  }
  settle(move);
}

bool secret_pick_up_item(const ItemStack& stack) {
  if (!stow(stack, Inventory(), item_map())) return false;
  Define_Equipment();
  return true;
}

bool Equip(const Actor& user, ItemKey key) {
  // For anyone but the player nothing is put on: the answer merely tells whether the item's type
  // has a worn cell.
  if (!user.is_a(Obj::player)) return worn_cell(get_item_info(key).type).has_value();
  const std::optional<MoveResult> move = wear_item(key, move_context());
  if (move) settle(*move);
  return move.has_value();
}

void Interrupt_Havenstone() {
  if (handling().havening) settle(break_channel(move_context()));
}

void open_inventory() {
  // Tested before the loading and death checks, so that these can keep the screen from opening but
  // not from closing.
  if (flow().inventory_enabled) return close_inventory();
  if (flow().show_loading || character().player_dead) return;

  // The view's position is kept here and restored by close_inventory, so the view may move while
  // the screen is open.
  camera().viewlock = rt::world().view().position;
  inventory_view() = {};
  hud().inv_surf_refresh = true;
  set_open(true);
}

void close_inventory() {
  if (!flow().inventory_enabled) return;

  // The item held by the pointer is dealt with first, while the screen still counts as open. This
  // settlement may be skipped when there was nothing to put back, but the one after it runs the
  // full refresh in any case.
  settle_by_hand(IM_put_back(move_context()));
  settle({.spilled = Return_Items(possessions(), item_map())});
  handling().item_augment = Augment::none;
  rt::world().view().position = camera().viewlock;
  PS(psys_HUD).clear();
  set_open(false);
}

}  // namespace mv
