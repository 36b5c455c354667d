/*
 * Compiles a fragment shader and the fixed vertex shader, and links them into a program that the
 * caller must delete. The complaints of both stages are gathered on the way and reported only if
 * linking fails.
 */
#include "runtime/platform/gl_program.h"

#include <epoxy/gl.h>
#include <fmt/core.h>

#include <array>
#include <stdexcept>
#include <string>

namespace rt {
namespace {

// No matrix is applied, so positions must arrive in clip space, where -1 to 1 spans the target.
constexpr std::string_view vertex_source = R"(
in vec2 a_position;
in vec2 a_uv;
in vec4 a_colour;
out vec2 v_uv;
out vec4 v_colour;

void main() {
  v_uv = a_uv;
  v_colour = a_colour;
  gl_Position = vec4(a_position, 0.0, 1.0);
})";

// The closing line directive makes the compiler count lines from the start of the caller's source,
// not from this preamble.
constexpr std::string_view fragment_preamble = R"(
precision highp float;
in vec2 v_uv;
in vec4 v_colour;
uniform sampler2D u_texture;
uniform vec4 u_frame;
out vec4 frag_colour;
#line 1
)";

using Log = std::array<char, 1024>;

/// Returns the compiler's complaint, if any.
std::string attach_stage(GLuint program, GLenum stage, std::string_view preamble,
                         std::string_view body) {
  // GLSL wants the version before anything else, so it goes ahead of the preamble.
  const std::string source = fmt::format("#version 330 core\n{}{}", preamble, body);
  const char* text = source.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);

  GLint compiled = GL_FALSE;
  Log log{};
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  // On success the log stays all zeros, and an empty string is returned.
  if (!compiled) glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
  glAttachShader(program, shader);
  glDeleteShader(shader);  // it lives on with the program
  return log.data();
}

}  // namespace

unsigned link_gl_program(std::string_view name, std::string_view fragment_source) {
  const GLuint program = glCreateProgram();
  std::string complaints = attach_stage(program, GL_VERTEX_SHADER, "", vertex_source);
  complaints += attach_stage(program, GL_FRAGMENT_SHADER, fragment_preamble, fragment_source);
  // Locations take effect only at linking, so they are bound before it; they must match those that
  // the vertex array describes.
  glBindAttribLocation(program, gl_position_attribute, "a_position");
  glBindAttribLocation(program, gl_uv_attribute, "a_uv");
  glBindAttribLocation(program, gl_colour_attribute, "a_colour");
  glLinkProgram(program);

  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  // A stage that failed to compile makes linking fail too, so this one check covers both.
  if (linked) return program;

  Log log{};
  glGetProgramInfoLog(program, log.size(), nullptr, log.data());
  glDeleteProgram(program);
  throw std::runtime_error(
      fmt::format("The shader {} does not compile: {}{}", name, complaints, log.data()));
}

}  // namespace rt
