#pragma once

#include "render/controller_basic.h"
#include "title/character_list.h"
#include "title/heart.h"

namespace mv {

enum class TitleStage { intro, card, list };

/// Shows the title card, then the list of characters, and starts the run.
class title_controller : public controller_basic {
 public:
  static constexpr rt::ObjectId object = Obj::title_controller;

  void on_create() override;
  void on_async(const rt::AsyncEvent& event) override;
  void on_begin_step() override;
  void on_alarm(int slot) override;
  void on_input() override;
  void on_step() override;
  void on_draw() override {}  // everything is drawn in window pixels
  void on_draw_gui() override;

  const CharacterList& list() const { return list_; }
  /// Opens the list from outside, and keeps that press from counting twice.
  void open_list();
  /// Makes the row's character the live one, and lets go of what the title borrowed.
  void hand_over(int row);

  TitleStage stage = TitleStage::card;

 private:
  static constexpr int allow_click_alarm = 0;

  void raise_intro();

  CharacterList list_;
  TitleHeart heart_;
  double intro_risen_ = 0;  ///< pixels
  double darkness_index = 0;
  double fadein = 0;
  double tap_pulse = 0;
};

}  // namespace mv
