/*
 * Plays the game by turning what it sees into queued input. next_events() hands out one batch of
 * events a frame from plan_, and decide() runs only when that queue is empty, so a long action
 * finishes before the next choice. The choice falls to a chase, a walk along a path or, rarely,
 * random meddling, and the small hand methods at the end append the batches. visit_ holds the
 * memory of one floor and starts afresh when the hero's handle changes.
 */
#include "lab/robot.h"

#include "actors/creatures/entity.h"
#include "core/chance.h"
#include "core/containers.h"
#include "core/display.h"
#include "core/dungeon.h"
#include "core/floor_flow.h"
#include "core/grids/lines.h"
#include "core/gui_layout.h"
#include "core/objects.h"
#include "items/inventory.h"
#include "lab/driver.h"
#include "runtime/input/input.h"
#include "runtime/world/world.h"

namespace mv::lab {
namespace {

using rt::Key;

constexpr double eyesight = 56;
constexpr double arms_length = 13;
constexpr int patience = 240;  ///< decisions spent on one quarry
// Counted in calls of play(), not in frames: a queued action of many frames adds one at most.
constexpr int stuck_after = 40;
// One decision in so many.
constexpr int rummage_odds = 2000;
constexpr int fidget_odds = 400;

/// What it goes after, the most pressing first.
constexpr rt::ObjectId quarries[] = {Obj::enemy_basic, Obj::item_basic, Obj::currency_basic,
                                     Obj::treasure_chest_basic, Obj::tombstone};

// Kept out of the first path search only. The second search in head_for() and the straight walk in
// pursue() do not look at this list.
constexpr rt::ObjectId hazards[] = {Obj::pit, Obj::ascend, Obj::trap, Obj::bear_trap};

/// Escape would end the run, and the two teleports would do its walking for it.
constexpr Key forbidden_keys[] = {Key::escape, Key::backspace, Key::t};

Cell cell_of(const rt::Instance& thing) { return held_to_floor(cell_at(thing.bbox().centre())); }

std::optional<Cell> stairs_down() {
  return dungeon().tiles[Layer::object].find(code_of(Obj::decend));
}

// The cheap distance test comes first, so the line across the wall grid is traced only for things
// nearby.
bool can_see(const rt::Instance& hero, const rt::Instance& thing) {
  const Grid<int>& walls = dungeon().tiles[Layer::wall];
  return rt::distance(hero.position(), thing.position()) < eyesight &&
         grid_get_line_check(walls, cell_of(hero), cell_of(thing)) != Sight::blocked;
}

/// The stairs save the character as it is, and one saved half dead would die for ever after.
bool fit_to_leave() {
  constexpr double fit = 70;
  return player_entity()->GS(Stat::health) >= fit;
}

// The added 1 lets a weapon of no damage still beat an item that is no weapon. A bow with damage 6
// scores 7 with arrows in the bag and 0 without.
double worth_as_weapon(int hotbar_column) {
  const item_record& item = get_item_info(Inventory()[Bag::hotbar(hotbar_column)].stack.key);
  const bool spent = (item.type == ItemType::bow && !find_item(Item::arrows)) ||
                     (item.type == ItemType::spell && character().mana < item.mana_cost);
  return spent || !item.is_weapon ? 0 : 1 + item.damage;
}

/// A blade swung too early is not ready when it counts.
bool worth_attacking(double distance) {
  constexpr double swing_reach = 20;
  return distance < swing_reach ||
         player_entity()->figure.onhand.grip != OnHand::Grip::melee_weapon;
}

/// The floor's path grid, less what a walker should keep off.
rt::PathGrid walkable() {
  // A grid of its own, so the blocks set below do not reach the one the game uses. Doors stay open
  // to the search although they count as solid.
  rt::PathGrid paths = dungeon().MPGrid;
  for (const rt::Instance* thing : rt::world().all_instances()) {
    const bool prop = thing->is_a(Obj::solid_basic) && !thing->is_a(Obj::door);
    const auto is = [thing](rt::ObjectId kind) { return thing->is_a(kind); };
    if (prop || std::ranges::any_of(hazards, is)) paths.block(cell_of(*thing));
  }
  return paths;
}

}  // namespace

// An empty result is normal: it is a frame of waiting, or one in which there was nothing to
// decide. The frame count rises either way.
std::vector<rt::Event> Robot::next_events() {
  ++visit_.frames;
  if (plan_.empty()) decide();
  if (plan_.empty()) return {};
  std::vector<rt::Event> events = std::move(plan_.front());
  plan_.pop_front();
  return events;
}

void Robot::decide() {
  const rt::Instance* hero = rt::first_of(Obj::player);
  if (!on_floor() || hero == nullptr) return;
  if (rt::any_of(Obj::game_over)) {
    attack({1, 0});
  } else if (flow().inventory_enabled) {
    // rummage() leaves the bag open when its plan runs out; this branch is what closes it again.
    tap(Key::e);
  } else if (risk(rummage_odds, random_)) {
    rummage();
  } else if (risk(fidget_odds, random_)) {
    fidget();
  } else {
    play(*hero);
  }
}

void Robot::play(const rt::Instance& hero) {
  if (visit_.hero != hero) arrive(hero);
  // Measured from the last recorded position, which moves only after a shift of more than 2. A
  // slow drift therefore adds up: at 0.5 a decision, the fifth one counts as movement.
  const bool moved = rt::distance(hero.position(), visit_.last_position) > 2;
  visit_.frames_still = moved ? 0 : visit_.frames_still + 1;
  if (moved) visit_.last_position = hero.position();

  if (visit_.frames_still > stuck_after) return get_unstuck();
  if (!pursue(hero)) travel(hero);
}

void Robot::arrive(const rt::Instance& hero) {
  constexpr int longest_exploring = 3000;
  // Fields not named here fall back to their defaults, which drops the old route, destination and
  // abandoned quarries. About half the visits get no time to explore and make for the stairs
  // early.
  visit_ = {.hero = hero,
            .frames_to_explore = risk(2, random_) ? 0 : random_.whole(longest_exploring)};
}

const rt::Instance* Robot::choose_quarry(const rt::Instance& hero) const {
  const bool leaving = visit_.frames > visit_.frames_to_explore && fit_to_leave();
  for (const rt::ObjectId kind : quarries) {
    // Relies on enemies standing first in quarries: a robot on its way out still fights but stops
    // looking for loot.
    if (leaving && kind != Obj::enemy_basic) break;
    for (const rt::Instance& thing : rt::instances_of(kind)) {
      const bool worth_it = thing.collidable && !visit_.given_up.contains(thing);
      if (worth_it && can_see(hero, thing)) return &thing;
    }
  }
  return nullptr;
}

bool Robot::pursue(const rt::Instance& hero) {
  const rt::Instance* quarry = choose_quarry(hero);
  if (quarry == nullptr) return false;
  visit_.frames_on_quarry = visit_.quarry == *quarry ? visit_.frames_on_quarry + 1 : 0;
  visit_.quarry = quarry;
  // Takes effect at the next decision, since the quarry for this one is already chosen.
  if (visit_.frames_on_quarry > patience) visit_.given_up.insert(quarry);
  // The chase leaves the planned path, so travel() has to search again from wherever it ends.
  visit_.route.clear();

  const Vec2 offset = quarry->bbox().centre() - hero.position();
  const bool foe = quarry->is_a(Obj::enemy_basic);
  const bool within_reach = rt::length(offset) < arms_length;
  // A foe 16 away is approached and struck at in the same decision; at 10 the robot stands still
  // and strikes. Anything else is walked right into.
  walk(foe && within_reach ? Vec2{} : offset);
  if (foe ? worth_attacking(rt::length(offset))
          : within_reach && quarry->is_a(Obj::breakable_basic)) {
    draw_weapon();
    attack(offset);
  }
  return true;
}

void Robot::travel(const rt::Instance& hero) {
  // Health can drop on the way, so the stairs are given up even after they were chosen.
  if (visit_.destination == stairs_down() && !fit_to_leave()) visit_.destination.reset();
  if (!visit_.destination) choose_destination();
  if (!visit_.destination || !head_for(hero, *visit_.destination)) visit_.destination.reset();
}

void Robot::choose_destination() {
  visit_.route.clear();
  if (visit_.frames > visit_.frames_to_explore && fit_to_leave()) {
    visit_.destination = stairs_down();
    return;
  }
  const Cell cell = cell_at(somewhere_in(rt::world().room().bounds()));
  // Seen cells are refused only while there is time to explore. After that a robot too weak to
  // leave may wander anywhere free. A refused cell leaves no destination, and the next decision
  // draws another.
  const bool dull = explored().seen(cell) && visit_.frames <= visit_.frames_to_explore;
  if (dungeon().MPGrid.is_free(cell) && !dull) visit_.destination = cell;
}

/// False once it is there, or when there is no way.
bool Robot::head_for(const rt::Instance& hero, Cell goal) {
  constexpr double close_enough = 3;
  std::vector<Cell>& route = visit_.route;
  if (route.empty()) {
    rt::PathGrid paths = walkable();
    // The hero may stand in a cell that walkable() has just blocked, and the search needs that end
    // open.
    paths.free(cell_of(hero));
    // Searched from the goal to the hero, which puts the nearest cell at the back. For a route C,
    // B, A with the hero in A, A is popped and B comes next. A route of one cell is kept, so
    // back() stays valid.
    auto found = paths.find_cells(goal, cell_of(hero));
    // A prop in a corridor has to be broken through.
    if (!found) found = dungeon().MPGrid.find_cells(goal, cell_of(hero));
    if (!found) return get_unstuck(), false;
    route = std::move(*found);
    if (route.size() > 1) route.pop_back();
  }
  const Vec2 offset = centre_of(route.back()) - hero.position();
  walk(offset);
  if (rt::length(offset) < close_enough) route.pop_back();
  return !route.empty();
}

void Robot::get_unstuck() {
  visit_.frames_still = 0;
  const Vec2 here = visit_.last_position;
  const rt::Instance* prop = rt::nearest_of(Obj::breakable_basic, here);
  if (prop != nullptr && rt::distance(here, prop->position()) < cell_size) {
    constexpr int blows = 4, frames_a_blow = 22;
    draw_weapon();
    // Each blow takes 24 frames, two for the click and 22 of waiting, so all four take 96.
    for (int blow = 0; blow < blows; ++blow) {
      attack(prop->position() - here);
      idle(frames_a_blow);
    }
  }
  visit_.destination.reset();
  visit_.route.clear();
  // The keys pressed here stay down through the idle frames that follow, until a later walk()
  // changes them.
  walk(rt::along(random_.real(360), cell_size));
  idle(random_.whole(4, 40));
}

/// Drags things about the bag, and now and then out of it, which drops or reads them.
void Robot::rummage() {
  const Rect bag =
      Rect::at(PCD(Gui::panel_x, Gui::panel_y), PCD(Gui::panel_width, Gui::panel_height));
  // Lets go of the walking keys before the bag opens.
  walk({});
  tap(Key::e);
  for (int moves = random_.whole(2, 12); moves > 0; --moves) {
    const Vec2 from = somewhere_in(bag);
    const bool out = risk(8, random_);
    drag(from, somewhere_in(out ? display().bounds() : bag));
  }
}

void Robot::fidget() {
  const Key key{static_cast<unsigned char>(random_.whole(static_cast<int>(Key::f12)))};
  if (!contains(forbidden_keys, key)) tap(key);
  const Vec2 from = somewhere_in(display().bounds());
  const Vec2 to = somewhere_in(display().bounds());
  drag(from, to, rt::MouseButton{risk(4, random_) ? random_.whole(1, 3) : 1});
  plan_.push_back({rt::WheelEvent{random_.whole(-1, 1)}});
  if (risk(10, random_)) {
    for (const bool focused : {false, true}) plan_.push_back({rt::FocusEvent{focused}});
  }
  // Back from the view of the whole floor, and to full speed.
  if (key == Key::f11) tap(Key::f11);
  tap(Key::f1);
}

void Robot::walk(Vec2 offset) {
  constexpr double slack = 1;
  std::vector<rt::Event>& changes = plan_.emplace_back();
  for (const auto& [key, down] : {std::pair{Key::d, offset.x > slack},
                                  {Key::a, offset.x < -slack},
                                  {Key::s, offset.y > slack},
                                  {Key::w, offset.y < -slack}}) {
    // Compares with the keys held now, while planning, so no change to a walking key may already
    // be waiting in plan_. The batch is added even when empty and costs a frame.
    if (rt::input().held(key) != down) changes.emplace_back(rt::KeyEvent{key, down});
  }
}

void Robot::attack(Vec2 offset) {
  // Only the direction of the offset counts: the click lands a fifth of the display's height from
  // its centre, whether the target is 10 or 100 away.
  const Vec2 aim = display().size() / 2 + rt::along(rt::direction_to({}, offset), display().dh / 5);
  drag(aim, aim);
}

void Robot::draw_weapon() {
  constexpr Vec2 first_box{114, 93};  // in the view
  constexpr double pitch = 17;
  int best = character().offhand;
  for (int column = Bag::first_hotbar_column; column <= Bag::last_hotbar_column; ++column) {
    // A tie keeps the box already chosen, which avoids needless switching.
    if (worth_as_weapon(column) > worth_as_weapon(best)) best = column;
  }
  if (best == character().offhand) return;
  // The third box lies at x = 114 + 2 * 17 = 148 in the view, then is scaled to display pixels.
  const Vec2 box = first_box + Vec2{pitch * (best - Bag::first_hotbar_column), 0};
  drag(box * display().room_pixel(), box * display().room_pixel());
}

// The pointer moves before the button goes down in the same frame. With equal ends this is a plain
// click of two frames, otherwise a drag of three.
void Robot::drag(Vec2 from, Vec2 to, rt::MouseButton button) {
  plan_.push_back({rt::MouseMoveEvent{from}, rt::MouseButtonEvent{button, true}});
  if (to != from) plan_.push_back({rt::MouseMoveEvent{to}});
  plan_.push_back({rt::MouseButtonEvent{button, false}});
}

void Robot::tap(Key key) {
  for (const bool down : {true, false}) plan_.push_back({rt::KeyEvent{key, down}});
}

// New entries are empty batches: no events, and held keys stay held.
void Robot::idle(int frames) { plan_.resize(plan_.size() + frames); }

Vec2 Robot::somewhere_in(const Rect& box) {
  const double x = random_.real(box.left, box.right);
  return {x, random_.real(box.top, box.bottom)};
}

}  // namespace mv::lab
