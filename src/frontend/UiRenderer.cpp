#include "frontend/UiRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iostream>
#include <vector>

#include "frontend/FontAtlas.h"
#include "frontend/Gl.h"
#include "frontend/ShaderProgram.h"
#include "frontend/Sprites.h"
#include "frontend/UiBatch.h"

namespace mf {

namespace {

// Shared by the desktop (330 core) and the ES 3.0 builds; the version line is put in front.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec2 aLocal;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aShape;
uniform vec2 uScreen;
out vec2 vUv;
out vec2 vLocal;
out vec4 vColor;
out vec4 vShape;
void main() {
  vUv = aUv;
  vLocal = aLocal;
  vColor = aColor;
  vShape = aShape;
  gl_Position = vec4(aPosition.x / uScreen.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

// The fragment shaders, one per quad mode, all writing premultiplied alpha. The radial variants
// keep the share vShape.w of the turn clockwise from the top, by masking rather than discarding
// (cheaper on software renderers).
constexpr const char* kFragmentCommon = R"(
precision mediump float;
in vec2 vUv;
in vec2 vLocal;
in vec4 vColor;
in vec4 vShape;
uniform sampler2D uTexture;
uniform vec2 uTextureSize;
out vec4 fragColor;
#ifdef RADIAL
float RadialKeep() {
  float turn = atan(vLocal.x, -vLocal.y) / 6.28318530718;
  return step(turn < 0.0 ? turn + 1.0 : turn, vShape.w);
}
#else
float RadialKeep() { return 1.0; }
#endif
)";

// A rounded rectangle from its signed distance: smooth edges and corners at any size.
constexpr const char* kShapeMain = R"(
void main() {
  vec2 q = abs(vLocal) - vShape.xy + vShape.z;
  float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - vShape.z;
  fragColor = vec4(vColor.rgb, 1.0) * vColor.a * clamp(0.5 - d, 0.0, 1.0) * RadialKeep();
}
)";

// An icon of the premultiplied sprite atlas, tinted.
constexpr const char* kSpriteMain = R"(
void main() {
  fragColor = texture(uTexture, vUv) * vec4(vColor.rgb * vColor.a, vColor.a) * RadialKeep();
}
)";

// A glyph: coverage from the single-channel atlas, addressed in atlas pixels.
constexpr const char* kGlyphMain = R"(
void main() {
  fragColor = vec4(vColor.rgb, 1.0) * vColor.a * texture(uTexture, vUv / uTextureSize).r;
}
)";

// What the pass leaves behind for what it changed: OpenGL's own starting values, so that no
// state is read back from the driver in a frame (in a browser every read waits for the GPU).
// The draw framebuffer and the clear colour are never changed; the viewport stays the frame's.
void LeaveDefaultState() {
  glUseProgram(0);
  glBindVertexArray(0);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, 0);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glBlendFuncSeparate(GL_ONE, GL_ZERO, GL_ONE, GL_ZERO);
  glBlendEquationSeparate(GL_FUNC_ADD, GL_FUNC_ADD);
  glDisable(GL_BLEND);
}

struct Program {
  ShaderProgram shader;
  GLint screen = -1, textureSize = -1;
};

// Compiles and links one of the pass's programs; false with the reason in `error`.
bool MakeProgram(const char* fragmentMain, bool radial, Program* out, std::string* error) {
  // The define must stand before the common part, whose #ifdef picks the real angle test or the
  // constant 1.
  std::string fragment =
      std::string(radial ? "#define RADIAL\n" : "") + kFragmentCommon + fragmentMain;
  if (!out->shader.Build(kVertexShader, fragment.c_str(), error)) {
    if (error) *error = "interface shader: " + *error;
    return false;
  }
  GLuint program = out->shader.id();
  out->screen = out->shader.Uniform("uScreen");
  out->textureSize = out->shader.Uniform("uTextureSize");
  GLint saved = 0;
  glGetIntegerv(GL_CURRENT_PROGRAM, &saved);
  // glUniform1i writes to the program in use, so this one is bound for a moment. The sampler value
  // then stays with the program, and DrawRun need not set it again.
  glUseProgram(program);
  glUniform1i(out->shader.Uniform("uTexture"), 0);
  glUseProgram(saved);
  return true;
}

// Leaves the new texture bound to the active unit, which the uploads after it depend on; the
// caller saves and restores the binding.
GLuint MakeTexture(bool mipmapped) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  // A mipmapped filter needs every level down to 1 by 1, which UploadMipmapped supplies. The glyph
  // texture has a single level and would count as incomplete with that filter.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  mipmapped ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return texture;
}

// Uploads premultiplied RGBA with every smaller level averaged from the one above on the CPU
// (the driver's own mipmap generation is avoided: some drivers compile a shader for it and keep
// it for the life of the process). Expects the texture bound and an unpack alignment of 1.
void UploadMipmapped(std::vector<uint8_t> level, int width, int height) {
  // Level 0 is the picture as given, and each turn halves both sides down to a least of 1: 8 by 2
  // goes to 4 by 1, 2 by 1 and 1 by 1. Both sides must be at least 1 on entry. The pixels are
  // taken by value because each smaller level replaces them.
  for (int n = 0;; ++n) {
    glTexImage2D(GL_TEXTURE_2D, n, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 level.data());
    if (width == 1 && height == 1) break;
    int w = std::max(1, width / 2), h = std::max(1, height / 2);
    std::vector<uint8_t> next(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        for (int k = 0; k < 4; ++k) {
          int sum = 0;
          for (int dy = 0; dy < 2; ++dy)
            for (int dx = 0; dx < 2; ++dx) {
              // Clamping matters once one side has reached 1: the missing second row or column is
              // read as the first again, so the sum still has four samples.
              int sx = std::min(width - 1, 2 * x + dx), sy = std::min(height - 1, 2 * y + dy);
              sum += level[(static_cast<size_t>(sy) * width + sx) * 4 + k];
            }
          // Adding 2 rounds to nearest: a sum of 6 gives 2, and four times 255 gives 255, so the
          // byte cannot overflow. Averaging channels separately is right here because the colours
          // are premultiplied, so clear pixels add no colour.
          next[(static_cast<size_t>(y) * w + x) * 4 + k] = static_cast<uint8_t>((sum + 2) / 4);
        }
    level = std::move(next);
    width = w;
    height = h;
  }
}

}  // namespace

struct UiRenderer::Impl {
  FontAtlas fonts;
  Sprites sprites;
  UiBatch batch{fonts, sprites};
  Program programs[kQuadModes];
  GLuint vertexArray = 0, vertexBuffer = 0, indexBuffer = 0;
  GLuint spriteTexture = 0, glyphTexture = 0;
  size_t indexedQuads = 0;    // quads the index buffer covers
  size_t vertexCapacity = 0;  // vertices the vertex buffer holds
  int glyphGeneration = -1;   // atlas generation the glyph texture holds
  bool warm = false;          // every quad mode has been drawn once

  bool ready() const { return programs[0].shader.id() != 0; }
  bool Build(std::string* error);
  void MakeBuffers();
  void MakeTextures();
  bool UploadGlyphs();
  void EnsureIndices(size_t quads);
  void Upload(const std::vector<UiVertex>& vertices, size_t quads);
  void DrawBatch(Vec2 screen);
  void WarmUp(Vec2 screen);
  void DrawRun(const UiBatch::Run& run, Vec2 screen);
  static void SetPassState(Vec2 screen);
  void Release();
};

bool UiRenderer::Impl::Build(std::string* error) {
  struct Variant {
    const char* main;
    bool radial;
  };
  // The order must match the values of QuadMode, since DrawRun uses the mode as an index into the
  // programs.
  const Variant variants[kQuadModes] = {{kShapeMain, false},
                                        {kSpriteMain, false},
                                        {kGlyphMain, false},
                                        {kShapeMain, true},
                                        {kSpriteMain, true}};
  for (int mode = 0; mode < kQuadModes; ++mode) {
    if (!MakeProgram(variants[mode].main, variants[mode].radial, &programs[mode], error)) {
      Release();
      return false;
    }
  }
  MakeBuffers();
  MakeTextures();
  // The buffer and texture calls report nothing themselves, so their errors are collected here in
  // one check.
  if (glGetError() == GL_NO_ERROR) return true;
  if (error) *error = "interface buffers or textures cannot be made";
  Release();
  return false;
}

void UiRenderer::Impl::MakeBuffers() {
  GLint savedVertexArray = 0, savedBuffer = 0;
  glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &savedVertexArray);
  glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &savedBuffer);
  glGenVertexArrays(1, &vertexArray);
  glGenBuffers(1, &vertexBuffer);
  glGenBuffers(1, &indexBuffer);
  glBindVertexArray(vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  // Bound while the vertex array is bound, so the array remembers it. EnsureIndices and the draw
  // calls later reach the index buffer through that array alone.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
  struct Attribute {
    GLint size;
    size_t offset;
  };
  // aShape reads halfSize, radius and radialFill, which lie side by side.
  static_assert(offsetof(UiVertex, radialFill) == offsetof(UiVertex, halfSize) + 3 * sizeof(float));
  // The position in this table is the attribute location in the vertex shader, so both must change
  // together.
  const Attribute layout[] = {{2, offsetof(UiVertex, position)},
                              {2, offsetof(UiVertex, uv)},
                              {2, offsetof(UiVertex, local)},
                              {4, offsetof(UiVertex, color)},
                              {4, offsetof(UiVertex, halfSize)}};
  for (GLuint i = 0; i < 5; ++i) {
    glEnableVertexAttribArray(i);
    // The pointer records the array buffer bound at this moment. DrawBatch may later give that
    // buffer new storage without setting the attributes again, as the buffer name stays the same.
    glVertexAttribPointer(i, layout[i].size, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                          reinterpret_cast<const void*>(layout[i].offset));
  }
  glBindVertexArray(savedVertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, savedBuffer);
}

void UiRenderer::Impl::MakeTextures() {
  GLint savedActive = 0, savedTexture = 0, savedAlignment = 0;
  glGetIntegerv(GL_ACTIVE_TEXTURE, &savedActive);
  glActiveTexture(GL_TEXTURE0);
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &savedTexture);
  glGetIntegerv(GL_UNPACK_ALIGNMENT, &savedAlignment);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  spriteTexture = MakeTexture(true);
  UploadMipmapped(sprites.pixels(), sprites.width(), sprites.height());
  // It has no storage yet. The generation of -1 marks it as unfilled, so that the first upload
  // sends the whole atlas.
  glyphTexture = MakeTexture(false);  // filled by UploadGlyphs
  glBindTexture(GL_TEXTURE_2D, savedTexture);
  glActiveTexture(savedActive);
  glPixelStorei(GL_UNPACK_ALIGNMENT, savedAlignment);
}

// Sends what the atlas gained since the last frame: everything after a resize, else the new rows.
// True when anything was sent. Expects the glyph texture bound and an unpack alignment of 1.
bool UiRenderer::Impl::UploadGlyphs() {
  // The rows are taken even when the whole atlas is about to be sent, since that upload covers
  // them too.
  auto [first, last] = fonts.TakeDirtyRows();
  if (glyphGeneration != fonts.generation()) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, fonts.width(), fonts.height(), 0, GL_RED,
                 GL_UNSIGNED_BYTE, fonts.pixels().data());
    glyphGeneration = fonts.generation();
    return true;
  }
  // The range excludes its last row, so equal ends mean that nothing changed.
  if (first == last) return false;
  // One byte per pixel, so rows 10 to 14 of an atlas 512 wide start at byte 5120 and four rows are
  // sent. Rows are tightly packed, hence the alignment of 1: a larger one would skip bytes
  // whenever the width is not a multiple of it.
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, fonts.width(), last - first, GL_RED, GL_UNSIGNED_BYTE,
                  fonts.pixels().data() + static_cast<size_t>(first) * fonts.width());
  return true;
}

// Expects the pass's vertex array to be bound (it holds the index buffer binding).
void UiRenderer::Impl::EnsureIndices(size_t quads) {
  if (quads <= indexedQuads) return;
  // At least doubles, so a slowly growing interface does not rebuild the indices every frame: with
  // 100 covered, asking for 120 makes 200.
  size_t capacity = std::max<size_t>(quads, indexedQuads * 2);
  std::vector<GLuint> indices;
  indices.reserve(capacity * 6);
  // Two triangles share the diagonal from top-left to bottom-right; quad 1 gives 4, 5, 6 and 6, 7,
  // 4. The pattern does not depend on what is drawn, so a buffer once filled serves all later
  // frames up to its size.
  for (GLuint q = 0; q < capacity; ++q)
    for (GLuint corner : {0u, 1u, 2u, 2u, 3u, 0u}) indices.push_back(q * 4 + corner);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)),
               indices.data(), GL_STATIC_DRAW);
  indexedQuads = capacity;
}

// Draws the batch's quads into the bound framebuffer, with the pass's blending set up.
void UiRenderer::Impl::DrawBatch(Vec2 screen) {
  Upload(batch.vertices(), batch.quadCount());
  for (const UiBatch::Run& run : batch.runs()) DrawRun(run, screen);
}

// Sends `vertices` to the start of the vertex buffer, with indices for `quads` quads.
void UiRenderer::Impl::Upload(const std::vector<UiVertex>& vertices, size_t quads) {
  glBindVertexArray(vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  if (vertices.size() > vertexCapacity) {
    vertexCapacity = std::max(vertices.size(), vertexCapacity * 2);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexCapacity * sizeof(UiVertex)),
                 nullptr, GL_DYNAMIC_DRAW);
  }
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertices.size() * sizeof(UiVertex)),
                  vertices.data());
  EnsureIndices(quads);
}

// The driver compiles each mode's program for the pass's state when it is first drawn so, tens of
// milliseconds on a software rasteriser: in the frame where a panel first shows a radial fill,
// say. One pixel-sized quad of nothing (colour and alpha 0 add nothing under premultiplied
// blending) in every mode, with its texture bound, moves that to the first frame drawn.
void UiRenderer::Impl::WarmUp(Vec2 screen) {
  UiVertex nothing;
  nothing.color = {0, 0, 0, 0};
  nothing.halfSize = {0.5f, 0.5f};
  std::vector<UiVertex> quad(4, nothing);
  quad[1].position.x = quad[2].position.x = 1;
  quad[2].position.y = quad[3].position.y = 1;
  Upload(quad, 1);
  for (int mode = 0; mode < kQuadModes; ++mode)
    DrawRun({static_cast<QuadMode>(mode), 0, 1}, screen);
  warm = true;
}

void UiRenderer::Impl::DrawRun(const UiBatch::Run& run, Vec2 screen) {
  const Program& program = programs[static_cast<int>(run.mode)];
  glUseProgram(program.shader.id());
  // Uniforms belong to a program, so the screen size is set again for each run's program.
  glUniform2f(program.screen, screen.x, screen.y);
  if (run.mode == QuadMode::Glyph) {
    glBindTexture(GL_TEXTURE_2D, glyphTexture);
    // Glyph coordinates are in atlas pixels and are divided by this size in the shader, so a
    // resized atlas needs no change in the quads.
    glUniform2f(program.textureSize, static_cast<float>(fonts.width()),
                static_cast<float>(fonts.height()));
  } else if (run.mode == QuadMode::Sprite || run.mode == QuadMode::RadialSprite) {
    glBindTexture(GL_TEXTURE_2D, spriteTexture);
  }
  // The indices already count from the start of the vertex buffer, so only the starting offset
  // changes: a run from quad 3 skips 18 indices, or 72 bytes.
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.quadCount * 6), GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(run.firstQuad * 6 * sizeof(GLuint)));
}

// The pass draws over the whole frame with premultiplied blending, depth and culling off.
void UiRenderer::Impl::SetPassState(Vec2 screen) {
  glViewport(0, 0, static_cast<GLsizei>(screen.x), static_cast<GLsizei>(screen.y));
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_SCISSOR_TEST);
  glEnable(GL_BLEND);
  glBlendEquationSeparate(GL_FUNC_ADD, GL_FUNC_ADD);
  // The source factor is 1 because the fragment shaders have already multiplied colour by alpha;
  // using alpha here would darken soft edges twice.
  glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glActiveTexture(GL_TEXTURE0);
}

void UiRenderer::Impl::Release() {
  for (Program& program : programs) {
    program.shader.Release();
    program.screen = program.textureSize = -1;
  }
  glDeleteVertexArrays(1, &vertexArray);
  glDeleteBuffers(1, &vertexBuffer);
  glDeleteBuffers(1, &indexBuffer);
  glDeleteTextures(1, &spriteTexture);
  glDeleteTextures(1, &glyphTexture);
  vertexArray = vertexBuffer = indexBuffer = spriteTexture = glyphTexture = 0;
  indexedQuads = vertexCapacity = 0;
  glyphGeneration = -1;
  warm = false;
}

UiRenderer::UiRenderer() : impl_(std::make_unique<Impl>()) {}

UiRenderer::~UiRenderer() { Shutdown(); }

bool UiRenderer::Init(std::string* error) {
  if (impl_->ready()) return true;
  FontAtlas& fonts = impl_->fonts;
  if (fonts.faceCount() == 0 && fonts.LoadSystemFonts() == 0)
    std::cerr << "murkfield: no font found through fontconfig; interface texts are not drawn\n";
  else if (!fonts.fallbackFont().empty())
    std::cerr << "murkfield: no Noto font found through fontconfig; the interface uses "
              << fonts.fallbackFont() << " instead\n";
  return impl_->Build(error);
}

void UiRenderer::Draw(const Scene& scene, Vec2 screenSizePixels) {
  Impl& r = *impl_;
  if (!r.ready()) return;
  r.fonts.StartOverIfFull();
  r.batch.Build(scene, screenSizePixels);
  if (r.batch.vertices().empty()) return;
  Impl::SetPassState(screenSizePixels);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glBindTexture(GL_TEXTURE_2D, r.glyphTexture);
  r.UploadGlyphs();
  if (!r.warm) r.WarmUp(screenSizePixels);
  r.DrawBatch(screenSizePixels);
  LeaveDefaultState();
}

void UiRenderer::Shutdown() {
  // Does nothing when Init did not succeed, so destroying a renderer that was never set up makes
  // no GL calls.
  if (impl_ && impl_->ready()) impl_->Release();
}

}  // namespace mf
