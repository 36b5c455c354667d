/*
 * Types out what actors say, letter by letter, and plays queued dialogues. `entity_say` sets a
 * line and arms an alarm; `Speech_A7` then starts the letters, and `Speech_A2` adds them and arms
 * itself again until the line is whole. Only then does `Speech_Step` count down the time the line
 * stays up. Once it has run out, the dialogue's next item is taken: a line, an action or a change
 * of speaker.
 */
#include "actors/creatures/speech.h"

#include "actors/creatures/actor.h"
#include "core/display.h"
#include "core/sound.h"
#include "runtime/graphics/graphics.h"
#include "runtime/world/instances.h"

namespace mv {
namespace {

constexpr SpeechStyle dialogue_style{.steps = 49.5, .scale = 0.085, .colour = Col::cyan};

/// Those that a speaker stands for, the oldest first.
std::vector<Actor*> actors_of(const Speaker& speaker) {
  std::vector<Actor*> actors;
  // A handle to an actor that is gone yields an empty list, so speaking through it does nothing.
  if (const auto* one = std::get_if<rt::Handle<Actor>>(&speaker); one && *one) {
    actors.push_back(one->get());
  } else if (const auto* kind = std::get_if<rt::ObjectId>(&speaker)) {
    for (rt::Instance& instance : rt::instances_of(*kind)) {
      if (auto* actor = dynamic_cast<Actor*>(&instance)) actors.push_back(actor);
    }
  }
  return actors;
}

// When a whole kind speaks, its first instance sets the pace for the dialogue.
const Actor* first_actor_of(const Speaker& speaker) {
  if (const auto* one = std::get_if<rt::Handle<Actor>>(&speaker)) return one->get();
  const auto* kind = std::get_if<rt::ObjectId>(&speaker);
  return kind ? dynamic_cast<const Actor*>(rt::first_of(*kind)) : nullptr;
}

// The pause before the first letter counts as typing, or the line's time would start to run before
// anything is shown.
bool is_typing(const Actor& actor) {
  return actor.Dalarm.armed(ActorAlarm::next_letter) ||
         actor.Dalarm.armed(ActorAlarm::start_typing);
}

/// Takes the next item of the dialogue once the speaker has fallen silent.
void Conversation(Voice& voice) {
  // The queue belongs to the actor that runs the dialogue, while the speaker it waits for may be
  // another. Without a living speaker the queue stands still.
  Dialogue& queue = voice.dialogue;
  if (queue.next == queue.items.size()) return;
  const Actor* speaker = first_actor_of(voice.speaker);
  if (!speaker || is_typing(*speaker) || speaker->voice.speech_cooldown > 0) return;

  // Moves on before the item is carried out. Each call takes one item at most, so a new speaker's
  // line follows a step later, once that speaker is silent too.
  const Dialogue::Item& item = queue.items[queue.next++];
  if (const auto* line = std::get_if<std::string>(&item)) {
    entity_say(voice.speaker, *line, dialogue_style);
  } else if (const auto* action = std::get_if<DialogueAction>(&item)) {
    (*action)();
  } else {
    // The old speaker's words are wiped while `voice.speaker` still names it.
    for (Actor* actor : actors_of(voice.speaker)) actor->voice.speech.clear();
    voice.speaker = std::get<Speaker>(item);
  }
}

}  // namespace

void Init_Speech(Actor& self) { self.voice = {}; }

void entity_say(const Speaker& who, std::string_view text, const SpeechStyle& style) {
  constexpr double breath_ticks = 15;
  for (Actor* actor : actors_of(who)) {
    Voice& voice = actor->voice;
    voice.speech = text;
    voice.speech_cooldown = style.steps;
    voice.speech_scale = style.scale;
    voice.speech_color = style.colour;
    // Starts the new line from nothing. The actor's own dialogue queue is left alone, so a remark
    // does not lose it.
    voice.speech_typed = 0;
    actor->Dalarm[ActorAlarm::start_typing] = breath_ticks;
  }
}

void Speech_Step(Actor& self) {
  // Counts in whole steps: 49.5 falls to 0.5 after 49 and below zero at the 50th. It comes before
  // `Conversation`, so the next item can follow in the same step.
  if (self.voice.speech_cooldown > 0 && !is_typing(self)) self.voice.speech_cooldown -= 1;
  Conversation(self.voice);
}

void Speech_A7(Actor& self) { self.Dalarm[ActorAlarm::next_letter] = 1; }

void Speech_A2(Actor& self) {
  constexpr double ticks_per_letter = 1.25;
  Voice& voice = self.voice;
  if (voice.speech_typed > voice.speech_length() || voice.speech.empty()) return;
  if (voice.speech[voice.speech_typed++] == ' ') {
    // A space brings the next letter with it and makes no sound: from "to", the line "to me" goes
    // straight to "to m".
    ++voice.speech_typed;
  } else {
    Saudio_play_sound_at(Snd::speech_blip_snd, self.position());
  }
  // Leaving the alarm unarmed is what ends the typing and lets the cooldown begin.
  if (voice.speech_typed <= voice.speech_length()) {
    self.Dalarm[ActorAlarm::next_letter] = ticks_per_letter;
  }
}

void Speech_Draw(const Actor& self) {
  constexpr Vec2 overhead{0, -16};
  const Voice& voice = self.voice;
  if (voice.speech_cooldown <= 0 || voice.speech.empty()) return;

  const rt::TextStyle style{.font = display().SFont,
                            .scale = display().room_pixel() * voice.speech_scale,
                            .colour = voice.speech_color,
                            .valign = rt::VAlign::middle};
  // The line grows from where it will begin once it is whole and centred.
  const Vec2 lead{rt::gfx().text_size(voice.speech, style).x / 2, 0};
  rt::gfx().draw_text(std::string_view(voice.speech).substr(0, voice.speech_typed),
                      room_to_gui(self.position() + overhead) - lead, style);
}

void actor_say(Dialogue& queue, const Speaker& speaker, std::string text) {
  constexpr std::string_view mark = "he/she";
  // The pronoun follows the player's character, not the speaker.
  const char* pronoun = get_gender(character().player_charactor) == Gender::male ? "he" : "she";
  for (std::size_t at = 0; (at = text.find(mark, at)) != std::string::npos; ++at) {
    text.replace(at, mark.size(), pronoun);
  }
  // The speaker goes in ahead of the line, since `Conversation` gives a line to whoever was named
  // last.
  queue.items.emplace_back(speaker);
  queue.items.emplace_back(std::move(text));
}

void actor_do(Dialogue& queue, DialogueAction action) { queue.items.emplace_back(action); }

// Handing over to an empty speaker clears the last line from the one who said it.
void dialogue_over(Dialogue& queue) { queue.items.emplace_back(Speaker()); }

}  // namespace mv
