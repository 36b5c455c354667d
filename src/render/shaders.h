#pragma once

#include "core/game.h"
#include "runtime/graphics/style.h"

namespace mv {

/// The parameters of the shaders. Each knows its shader: `gfx().use(title_uniforms.shader)`.
struct ShaderUniforms {
  rt::Uniform ASH_Uniforms;      ///< the canvas's "grayscale": (dead, inventory open)
  rt::Uniform distortion;        ///< its sampler "tex"
  rt::Uniform Minimap_Uniforms;  ///< "miniposition": the cell in the window's top-left corner
  rt::Uniform minimap;           ///< its sampler "stexture"
  rt::Uniform title_uniforms;    ///< "ycoord": how far the darkness has scrolled, 0 to 1
  rt::Uniform title_darkness;    ///< its sampler "stex"
  rt::Uniform uniform;           ///< the anti-aliasing shader's "u_vSize"
};
inline const ShaderUniforms& shader_uniforms() { return run_state<ShaderUniforms>(); }

/// Compiles the shaders and gives them their first values. Needs the display.
void Shaders_Init();

}  // namespace mv
