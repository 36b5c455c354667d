#pragma once

#include <string_view>

namespace rt {

/// The vertex attributes, by location.
enum GlAttribute : unsigned { gl_position_attribute, gl_uv_attribute, gl_colour_attribute };

/// Links a fragment shader with the one vertex stage, and returns the OpenGL program. Throws
/// `std::runtime_error` with the compiler's message.
unsigned link_gl_program(std::string_view name, std::string_view fragment_source);

}  // namespace rt
