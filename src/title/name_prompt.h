#pragma once

// A way into the list that asks a first-time player for a name. The title room holds neither.

#include <string_view>

#include "core/objects.h"
#include "runtime/world/instance.h"

namespace mv {

class cyc_controller : public rt::Instance {
 public:
  static constexpr rt::ObjectId object = Obj::cyc_controller;
  static constexpr int cycle_alarm = 0;

  void on_input() override;
  void on_async(const rt::AsyncEvent& event) override;
  void on_alarm(int slot) override;

  int cycle = 0;  ///< counts round once the alarm has been started

 private:
  int request_ = -1;
};

/// An unseen button that opens the title's list, as does any button of any pad.
class play_button : public rt::Instance {
 public:
  static constexpr rt::ObjectId object = Obj::play_button;
  static constexpr std::string_view text = "Play";

  void on_create() override;
  void on_input() override;
  void on_draw() override {}
};

}  // namespace mv
