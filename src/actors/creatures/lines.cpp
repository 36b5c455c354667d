// Everything that is said on a floor.

#include "actors/creatures/actor.h"
#include "actors/inventory/theft.h"
#include "actors/player/tutorial.h"
#include "core/chance.h"
#include "core/objects.h"
#include "runtime/world/object_types.h"

namespace mv {
namespace {

Dialogue monologue(const Actor& speaker, std::initializer_list<const char*> lines) {
  Dialogue queue;
  for (const char* line : lines) actor_say(queue, rt::Handle<Actor>(speaker), line);
  // Closes the queue, so it has to come after the last line.
  dialogue_over(queue);
  return queue;
}

std::string name_for(const Actor& foe, const Actor& shouter) {
  if (foe.object_index() == Obj::player) {
    // Only a humanoid shouter names the player's trade, such as "Warlock"; any other says "human".
    const bool knows_trades = shouter.is_a(Obj::humanoid_basic);
    return std::string(knows_trades ? get_title(character().player_charactor) : "human");
  }
  const std::string kind(rt::object_types()[foe.object_index()].name);
  // A shouter whose foe is of its own kind adds that it does not mean itself.
  return foe.object_index() == shouter.object_index() ? kind + " err.. not me the other one" : kind;
}

}  // namespace

Dialogue DL_Fallen_Hero_Intro(const Actor& hero) {
  return monologue(
      hero, {"An adventurer passes...", "Perhaps he/she will lure a living  body to me?..."});
}

Dialogue DL_Fallen_Hero_Freed(const Actor& possessed) {
  return monologue(possessed, {"I live...", "Let me journey with you, these dungeons are deadly."});
}

Dialogue DL_Tobbin_and_Wexley() {
  Dialogue queue;
  actor_say(queue, Obj::Tobbin, "Take what ya can!");
  actor_say(queue, Obj::Wexley, "Better be valuable...");
  // The actions are queued like lines, so they take their turn after both have been spoken: first
  // the theft, then the tutorial, then the end of the dialogue.
  actor_do(queue, Steal_Inventory);
  actor_do(queue, start_tutorial);
  dialogue_over(queue);
  return queue;
}

std::string get_shout(const Actor& shouter, const Actor& foe) {
  const std::string verb = pick({"Butcher", "Kill", "Slaughter", "Slay", "Destroy", "Crush"});
  // A humanoid facing an archer might shout "Slay the Archer!".
  return verb + " the " + name_for(foe, shouter) + "!";
}

std::string_view get_title(CharacterClass character_class) {
  // The titles are looked up by the class's number, so they must stay in the order of
  // `CharacterClass`. The array is static, which keeps the returned view valid after the call.
  static constexpr std::array<std::string_view, 5> titles = {"Archer", "Warlock", "Treasure Hunter",
                                                             "Warrior", "Bard"};
  const auto number = static_cast<std::size_t>(character_class);
  // A number past the end gives an empty title; a negative one turns into a huge unsigned number
  // and is caught by the same test.
  return number < titles.size() ? titles[number] : "";
}

Gender get_gender(CharacterClass character_class) {
  const bool female = character_class == CharacterClass::archer ||
                      character_class == CharacterClass::treasure_hunter;
  return female ? Gender::female : Gender::male;
}

}  // namespace mv
