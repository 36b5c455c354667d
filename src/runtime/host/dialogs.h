#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

/// The system's own dialogs. In every text "#" breaks the line. A filter is a label and a pattern:
/// "Picture|*.png". An empty result means that the player cancelled.
class Dialogs {
 public:
  using Answer = std::optional<std::string>;

  virtual ~Dialogs() = default;

  // These hold the game until they are closed.
  virtual void show_message(std::string_view text) = 0;
  virtual std::optional<std::filesystem::path> choose_file_to_open(std::string_view filter) = 0;
  virtual std::optional<std::filesystem::path> choose_file_to_save(std::string_view filter,
                                                                   std::string_view suggested) = 0;
  virtual Answer ask(std::string_view question, std::string_view suggested) = 0;
  /// Gives `suggested` unless a whole number is typed.
  int ask_number(std::string_view question, int suggested);

  // These return at once.
  virtual void show_message_async(std::string_view text) = 0;
  /// `answered` is called from a later `poll`. The game uses `Host::ask_text`.
  virtual void ask_async(std::string_view question, std::string_view suggested,
                         std::function<void(Answer)> answered) = 0;
  virtual void poll() = 0;
};

/// Dialogs for tests and scripts: nothing opens and nothing blocks. With no answer waiting, a
/// blocking dialog is cancelled and an asynchronous prompt stays open until one comes.
class ScriptedDialogs : public Dialogs {
 public:
  /// What the next dialog or prompt returns; `std::nullopt` cancels it.
  void answer(Answer answer) { answers_.push_back(std::move(answer)); }
  /// Every message box so far, oldest first.
  const std::vector<std::string>& messages() const { return messages_; }

  void show_message(std::string_view text) override { messages_.emplace_back(text); }
  std::optional<std::filesystem::path> choose_file_to_open(std::string_view filter) override;
  std::optional<std::filesystem::path> choose_file_to_save(std::string_view filter,
                                                           std::string_view suggested) override;
  Answer ask(std::string_view question, std::string_view suggested) override;
  void show_message_async(std::string_view text) override { show_message(text); }
  void ask_async(std::string_view question, std::string_view suggested,
                 std::function<void(Answer)> answered) override;
  void poll() override;

 private:
  Answer next_answer();

  std::deque<Answer> answers_;
  std::deque<std::function<void(Answer)>> open_prompts_;
  std::vector<std::string> messages_;
};

}  // namespace rt
