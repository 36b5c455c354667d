#pragma once

#include <string_view>

#include "effects/particles.h"

namespace mv {

std::string_view get_psys_name(Psys system);

/// For trying particle types out: the keypad chooses a system and a type, and the middle button
/// sprays it from the pointer.
class ParticleTester {
 public:
  /// Each step.
  void Particle_Debugger();

 private:
  void change_system(int by);
  void change_type(int by);
  Vec2 nozzle() const;

  Psys current_psystem = psys_above;
  Fx current_ptype = Fx::fire_core;
};

}  // namespace mv
