#pragma once

// Lines that type themselves out above an actor's head, and dialogues made of such lines.

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/basics.h"
#include "core/progress.h"
#include "runtime/world/handle.h"

namespace mv {

class Actor;

/// Nobody, one actor, or every instance of an object type.
using Speaker = std::variant<std::monostate, rt::Handle<Actor>, rt::ObjectId>;
using DialogueAction = void (*)();

/// A script of speakers, their lines and actions, worked off from the front.
struct Dialogue {
  using Item = std::variant<Speaker, std::string, DialogueAction>;

  std::vector<Item> items;
  std::size_t next = 0;
};

struct SpeechStyle {
  double steps = 0;  ///< how long the finished line stays
  double scale = 0.05;
  Colour colour = Col::white;
};

struct Voice {
  std::string speech;
  double speech_cooldown = 0;  ///< steps the finished line has left
  Colour speech_color = Col::white;
  double speech_scale = 0.05;
  int speech_typed = 0;

  Dialogue dialogue;
  Speaker speaker;  ///< setting one starts the dialogue

  int speech_length() const { return static_cast<int>(speech.size()); }
  bool in_dialogue() const { return !std::holds_alternative<std::monostate>(speaker); }
};

void Init_Speech(Actor& self);
void entity_say(const Speaker& who, std::string_view text, const SpeechStyle& style);
/// Counts a finished line down and carries the actor's dialogue on.
void Speech_Step(Actor& self);
/// Starts the typing, and types the next character.
void Speech_A7(Actor& self);
void Speech_A2(Actor& self);
/// For the GUI pass.
void Speech_Draw(const Actor& self);

/// "he/she" in the text becomes the player's pronoun.
void actor_say(Dialogue& queue, const Speaker& speaker, std::string text);
void actor_do(Dialogue& queue, DialogueAction action);
void dialogue_over(Dialogue& queue);

Dialogue DL_Fallen_Hero_Intro(const Actor& hero);
Dialogue DL_Fallen_Hero_Freed(const Actor& possessed);
Dialogue DL_Tobbin_and_Wexley();

/// The challenge of a creature that has spotted a foe.
std::string get_shout(const Actor& shouter, const Actor& foe);

enum class Gender { female, male };
/// "Archer", "Warlock" and so on; empty for no class.
std::string_view get_title(CharacterClass character_class);
Gender get_gender(CharacterClass character_class);

}  // namespace mv
