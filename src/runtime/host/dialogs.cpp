/*
 * Reads whole numbers from a text dialog, and plays the dialogs from a queue of prepared answers.
 * Blocking dialogs and asynchronous prompts draw on the same queue, so answers are used up in the
 * order the dialogs ask for them, with prompts served only in `poll`.
 */
#include "runtime/host/dialogs.h"

#include <charconv>

namespace rt {

int Dialogs::ask_number(std::string_view question, int suggested) {
  const std::string typed = ask(question, std::to_string(suggested)).value_or("");
  const char* const last = typed.data() + typed.size();
  int number = 0;
  const auto [end, error] = std::from_chars(typed.data(), last, number);
  // The whole text must be a number that fits an int: "12" gives 12, while "12a", " 12", an empty
  // text and a cancelled dialog give the suggestion.
  return error == std::errc{} && end == last ? number : suggested;
}

std::optional<std::filesystem::path> ScriptedDialogs::choose_file_to_open(
    std::string_view /*filter*/) {
  const Answer name = next_answer();
  if (!name || name->empty()) return std::nullopt;
  return *name;
}

std::optional<std::filesystem::path> ScriptedDialogs::choose_file_to_save(
    std::string_view filter, std::string_view /*suggested*/) {
  return choose_file_to_open(filter);
}

Dialogs::Answer ScriptedDialogs::ask(std::string_view /*question*/,
                                     std::string_view /*suggested*/) {
  return next_answer();
}

void ScriptedDialogs::ask_async(std::string_view /*question*/, std::string_view /*suggested*/,
                                std::function<void(Answer)> answered) {
  open_prompts_.push_back(std::move(answered));
}

void ScriptedDialogs::poll() {
  // Checked here because `next_answer` gives the same empty result for a queued cancel and for no
  // answer at all.
  while (!open_prompts_.empty() && !answers_.empty()) {
    const auto answered = std::move(open_prompts_.front());
    // Taken off the queue before the call, so the callback may itself open another prompt.
    open_prompts_.pop_front();
    answered(next_answer());
  }
}

Dialogs::Answer ScriptedDialogs::next_answer() {
  if (answers_.empty()) return std::nullopt;
  Answer answer = std::move(answers_.front());
  answers_.pop_front();
  return answer;
}

}  // namespace rt
