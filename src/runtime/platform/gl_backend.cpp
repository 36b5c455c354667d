/*
 * Carries out the drawing interface with OpenGL 3.3 calls. A draw selects the target, program,
 * blend and textures, then uploads its quads into one streaming vertex buffer and draws them
 * through a fixed index buffer. The vertex array and both buffers are bound in the constructor and
 * stay bound, so draws rely on nothing else rebinding them. The bound target and each texture's
 * filter are remembered to save calls, so changes made to them elsewhere would go unnoticed. An
 * OpenGL context must be current from construction to destruction.
 */
#include <epoxy/gl.h>

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "runtime/graphics/backend.h"
#include "runtime/graphics/pixels.h"
#include "runtime/platform/gl_program.h"

namespace rt {
namespace {

// Epoxy reports a version as ten times the major number plus the minor one, so 3.3 is 33.
constexpr int needed_gl_version = 33;
// Two triangles share the diagonal from corner 0 to corner 2, so the corners of a quad must come
// in order round its edge.
constexpr std::array<GLushort, 6> quad_indices{0, 1, 2, 0, 2, 3};

void apply_blend(Blend blend) {
  if (blend == Blend::off) return glDisable(GL_BLEND);
  glEnable(GL_BLEND);
  switch (blend) {
    case Blend::add: return glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    // The alpha factors zero and one leave the target's alpha as it was; light and reflection do
    // the same.
    case Blend::tint: return glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    case Blend::light:
      // The result is target * (source + 1 - source alpha): an opaque source multiplies, so 0.5
      // over 0.4 gives 0.2, while a source with alpha 0 brightens.
      return glBlendFuncSeparate(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    case Blend::subtract:
      // Leaves the colour alone and only takes alpha away: a source alpha of 0.25 over 0.8 leaves
      // 0.6.
      return glBlendFuncSeparate(GL_ZERO, GL_ONE, GL_ZERO, GL_ONE_MINUS_SRC_ALPHA);
    case Blend::reflection:
      return glBlendFuncSeparate(GL_DST_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    default:
      // Alpha has a source factor of one, so that layers add up to the right cover: 0.5 over 0.5
      // gives 0.5 + 0.5 * 0.5 = 0.75.
      return glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                                 GL_ONE_MINUS_SRC_ALPHA);
  }
}

// Acts on the texture bound to the active unit. OpenGL's default minifying filter wants mipmaps,
// which these textures lack, so a texture must pass through here before it is sampled.
void apply_filter(Filter filter) {
  const GLint mode = filter == Filter::smooth ? GL_LINEAR : GL_NEAREST;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mode);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mode);
}

// The bound vertex array records the description together with the buffer bound to
// GL_ARRAY_BUFFER, so both must be bound before the call.
void describe_attribute(GlAttribute attribute, GLint size, GLenum type, std::size_t offset) {
  glEnableVertexAttribArray(attribute);
  // NOLINTNEXTLINE(performance-no-int-to-ptr): OpenGL takes the offset as a pointer
  const auto* start = reinterpret_cast<const void*>(offset);
  // Types other than float are normalised: a colour byte of 255 reaches the shader as 1.0.
  glVertexAttribPointer(attribute, size, type, type != GL_FLOAT, sizeof(GpuVertex), start);
}

// OpenGL's own names serve as the ids handed out, so a cast turns a TextureId or ProgramId back
// into its name.
class GlBackend final : public GraphicsBackend {
 public:
  GlBackend() {
    if (epoxy_gl_version() < needed_gl_version) throw std::runtime_error("OpenGL 3.3 is needed.");
    glDisable(GL_DITHER);
    glGenVertexArrays(1, &vertex_array_);
    glBindVertexArray(vertex_array_);
    glGenBuffers(1, &vertices_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    describe_attribute(gl_position_attribute, 2, GL_FLOAT, offsetof(GpuVertex, x));
    describe_attribute(gl_uv_attribute, 2, GL_FLOAT, offsetof(GpuVertex, u));
    describe_attribute(gl_colour_attribute, 4, GL_UNSIGNED_BYTE, offsetof(GpuVertex, abgr));
    make_index_buffer();
  }

  // free_texture erases the entry it is given, so the loop takes whichever is first until the map
  // is empty; iterating over the map would use an erased entry.
  ~GlBackend() override {
    while (!textures_.empty()) free_texture(textures_.begin()->first);
    for (const GLuint program : programs_) glDeleteProgram(program);
    glDeleteBuffers(1, &indices_);
    glDeleteBuffers(1, &vertices_);
    glDeleteVertexArrays(1, &vertex_array_);
  }

  bool draws() const override { return true; }

  TextureId make_texture(int width, int height, Wrap wrap) override {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    // With no data given, the contents are undefined until they are written, cleared or drawn
    // over.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    const GLint mode = wrap == Wrap::repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, mode);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, mode);
    const auto id = static_cast<TextureId>(name);
    // Makes the entry, with its default filter, and applies that filter at once, so that what is
    // remembered and what OpenGL holds agree from the start.
    apply_filter(textures_[id].filter);
    return id;
  }

  void free_texture(TextureId texture) override {
    const auto name = static_cast<GLuint>(texture);
    // A texture that was never a target has framebuffer 0, which OpenGL ignores here. An unknown
    // id throws from at() before anything is deleted.
    glDeleteFramebuffers(1, &textures_.at(texture).framebuffer);
    glDeleteTextures(1, &name);
    textures_.erase(texture);
    // OpenGL falls back to framebuffer 0 when the bound one is deleted, and may hand out the same
    // texture name again, so the remembered target can no longer be relied on.
    target_.reset();
  }

  void write(TextureId texture, Cell at, const Image& pixels) override {
    if (pixels.empty()) return;
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(texture));
    // The pixels must lie wholly inside the texture, or OpenGL refuses the upload. Four bytes a
    // pixel keep each row within the default alignment of four.
    glTexSubImage2D(GL_TEXTURE_2D, 0, at.x, at.y, pixels.width(), pixels.height(), GL_RGBA,
                    GL_UNSIGNED_BYTE, pixels.pixels().data());
  }

  // The result has the size of the part asked for; whatever lies outside the target stays as
  // blank_image made it.
  Image read(const RenderTarget& target, const Region& part) override {
    Image result = blank_image(part);
    const Region inside = part.clipped({0, 0, target.width - 1, target.height - 1});
    if (inside.empty()) return result;

    bind(target);
    const bool upside_down = target.texture == TextureId::window;
    Image rows = blank_image(inside);
    // The window's rows count from the bottom. With a height of 100 and rows 10 to 29 wanted,
    // reading starts at 100 - 1 - 29 = 70, and the first row read is y 29.
    glReadPixels(inside.x1, upside_down ? target.height - 1 - inside.y2 : inside.y1, rows.width(),
                 rows.height(), GL_RGBA, GL_UNSIGNED_BYTE, rows.pixels().data());
    for (int row = 0; row < rows.height(); ++row) {
      const int y = upside_down ? inside.y2 - row : inside.y1 + row;
      // Shifts from target to result coordinates: if the part starts at x -5 and the inside at 0,
      // a row lands at column 5.
      std::copy_n(&rows(0, row), rows.width(), &result(inside.x1 - part.x1, y - part.y1));
    }
    return result;
  }

  ProgramId make_program(std::string_view name, std::string_view fragment_source) override {
    return static_cast<ProgramId>(programs_.emplace_back(link_gl_program(name, fragment_source)));
  }

  int locate_uniform(ProgramId program, std::string_view name) override {
    // Gives -1 for a name the linked program does not use, and OpenGL ignores a uniform set at -1.
    // The copy supplies the closing null that a string view may lack.
    return glGetUniformLocation(static_cast<GLuint>(program), std::string(name).c_str());
  }

  void set_uniform(ProgramId program, int location, std::span<const float> value) override {
    glUseProgram(static_cast<GLuint>(program));
    // The length of the span chooses the uniform's type; lengths other than 1, 2 and 4 set
    // nothing.
    if (value.size() == 1) glUniform1fv(location, 1, value.data());
    if (value.size() == 2) glUniform2fv(location, 1, value.data());
    if (value.size() == 4) glUniform4fv(location, 1, value.data());
  }

  void set_sampler_unit(ProgramId program, int location, int unit) override {
    glUseProgram(static_cast<GLuint>(program));
    glUniform1i(location, unit);
  }

  void clear(const RenderTarget& target, Colour colour, double alpha) override {
    // Brings a channel from 0..255 to 0..1, so 51 becomes 0.2; alpha is passed on unscaled.
    const auto share = [](int channel) { return static_cast<float>(channel) / 255; };
    bind(target);
    glClearColor(share(colour.red()), share(colour.green()), share(colour.blue()),
                 static_cast<float>(alpha));
    glClear(GL_COLOR_BUFFER_BIT);
  }

  // There may be at most DrawCall::max_quads quads, since the index buffer reaches no further.
  void draw(const DrawCall& call, std::span<const GpuQuad> quads) override {
    bind(call.target);
    glUseProgram(static_cast<GLuint>(call.program));
    apply_blend(call.blend);
    bind_textures(call);
    // Fresh storage each time, so that the driver never waits for an earlier draw to finish.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quads.size_bytes()), quads.data(),
                 GL_STREAM_DRAW);
    // With four corners each, three quads use vertices 0 to 11 and 18 indices. The null pointer is
    // an offset of zero into the bound index buffer.
    glDrawRangeElements(GL_TRIANGLES, 0, static_cast<GLuint>(quads.size() * corner_count - 1),
                        static_cast<GLsizei>(quads.size() * quad_indices.size()), GL_UNSIGNED_SHORT,
                        nullptr);
  }

 private:
  static constexpr std::size_t corner_count = std::tuple_size_v<GpuQuad>;

  struct Texture {
    GLuint framebuffer = 0;  ///< made when it is first a target
    // The filter last applied to this texture, which bind_textures compares with the one wanted.
    Filter filter = Filter::point;
  };

  // Quad 1 gets 4, 5, 6, 4, 6, 7 when quads have four corners. The indices are 16 bits wide, so
  // max_quads * corner_count may not exceed 65536.
  void make_index_buffer() {
    std::vector<GLushort> indices;
    for (std::size_t quad = 0; quad < DrawCall::max_quads; ++quad) {
      for (const GLushort corner : quad_indices) {
        indices.push_back(static_cast<GLushort>(quad * corner_count + corner));
      }
    }
    glGenBuffers(1, &indices_);
    // This binding is recorded in the vertex array, which must therefore be bound already.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(indices).size_bytes()),
                 indices.data(), GL_STATIC_DRAW);
  }

  // Skips the switch when the target is the same as last time. The viewport goes with the
  // framebuffer, as OpenGL does not adjust it when targets change size.
  void bind(const RenderTarget& target) {
    if (target_ == target) return;
    target_ = target;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_of(target.texture));
    glViewport(0, 0, target.width, target.height);
  }

  GLuint framebuffer_of(TextureId texture) {
    // Framebuffer 0 is the window's own.
    if (texture == TextureId::window) return 0;
    GLuint& framebuffer = textures_.at(texture).framebuffer;
    if (framebuffer == 0) {
      glGenFramebuffers(1, &framebuffer);
      glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
      glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                             static_cast<GLuint>(texture), 0);
    }
    return framebuffer;
  }

  /// Unit 0 comes last, and stays the active one.
  void bind_textures(const DrawCall& call) {
    for (int unit = DrawCall::max_textures - 1; unit >= 0; --unit) {
      const auto texture = textures_.find(call.textures[unit]);
      // An id without an entry leaves the unit with whatever was bound to it before.
      if (texture == textures_.end()) continue;
      glActiveTexture(GL_TEXTURE0 + unit);
      glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(texture->first));
      // The filter belongs to the texture, not to the unit, so it is changed only when this draw
      // wants another than the last one did.
      if (std::exchange(texture->second.filter, call.filter) != call.filter) {
        apply_filter(call.filter);
      }
    }
  }

  GLuint vertex_array_ = 0;
  GLuint vertices_ = 0;
  GLuint indices_ = 0;
  std::unordered_map<TextureId, Texture> textures_;
  std::vector<GLuint> programs_;
  // Empty while the bound target is unknown, which makes the next bind set everything.
  std::optional<RenderTarget> target_;
};

}  // namespace

std::unique_ptr<GraphicsBackend> make_gl_backend() { return std::make_unique<GlBackend>(); }

}  // namespace rt
