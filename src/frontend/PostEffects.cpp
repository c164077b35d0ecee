#include "frontend/PostEffects.h"

#include <algorithm>
#include <cmath>

#include "frontend/SceneShaders.h"

namespace mf {

PostEffects::~PostEffects() { Shutdown(); }

bool PostEffects::Init(std::string* error) {
  if (!bright_.Build(shaders::kScreenVertex, shaders::kBrightFragment, error)) return false;
  if (!blur_.Build(shaders::kScreenVertex, shaders::kBlurFragment, error)) return false;
  if (!composite_.Build(shaders::kScreenVertex, shaders::kCompositeFragment, error)) return false;
  glGenVertexArrays(1, &vao_);
  return true;
}

void PostEffects::Shutdown() {
  for (Target* t : {&multisampled_, &resolved_, &bloomA_, &bloomB_}) Destroy(*t);
  if (vao_) glDeleteVertexArrays(1, &vao_);
  vao_ = 0;
  bright_.Release();
  blur_.Release();
  composite_.Release();
  // No real sample count is -1, so the next Resize() rebuilds the targets even at an unchanged
  // size.
  samples_ = -1;
}

void PostEffects::Destroy(Target& t) {
  if (t.framebuffer) glDeleteFramebuffers(1, &t.framebuffer);
  if (t.color) glDeleteTextures(1, &t.color);
  if (t.depth) glDeleteRenderbuffers(1, &t.depth);
  if (t.colorBuffer) glDeleteRenderbuffers(1, &t.colorBuffer);
  // Clearing the handles makes a second Destroy() harmless and lets the target be filled afresh.
  t = {};
}

void PostEffects::MakeTextureTarget(Target& t, int width, int height, bool withDepth) {
  t.width = width;
  t.height = height;
  glGenTextures(1, &t.color);
  glBindTexture(GL_TEXTURE_2D, t.color);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  // The default minifying filter expects mipmaps, and with only level 0 present the texture would
  // be incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  // Blur samples past the border repeat the edge instead of bringing in the opposite side.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glGenFramebuffers(1, &t.framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color, 0);
  if (withDepth) {
    glGenRenderbuffers(1, &t.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                              t.depth);
  }
}

void PostEffects::Resize(int width, int height, int samples, bool bloom) {
  // Begin() calls this every offscreen frame, so unchanged settings must not reallocate anything.
  if (width == width_ && height == height_ && samples == samples_ && bloom == haveBloom_) return;
  for (Target* t : {&multisampled_, &resolved_, &bloomA_, &bloomB_}) Destroy(*t);
  width_ = width;
  height_ = height;
  samples_ = samples;
  haveBloom_ = bloom;
  // The picture the 3D pass ends in, sampled when scaling up and blooming.
  MakeTextureTarget(resolved_, width, height, samples == 0);
  // With multisampling the scene's depth lives here, which is why resolved_ gets a depth buffer
  // only when samples is 0. Colour and depth need the same sample count for the framebuffer to be
  // complete.
  if (samples > 0) {
    Target& ms = multisampled_;
    ms.width = width;
    ms.height = height;
    glGenFramebuffers(1, &ms.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, ms.framebuffer);
    GLuint buffers[2];
    glGenRenderbuffers(2, buffers);
    glBindRenderbuffer(GL_RENDERBUFFER, buffers[0]);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, buffers[0]);
    glBindRenderbuffer(GL_RENDERBUFFER, buffers[1]);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                              buffers[1]);
    ms.colorBuffer = buffers[0];
    ms.depth = buffers[1];
  }
  if (bloom) {
    // A 1280x720 picture blooms at 320x180. The lower bound of 1 matters for sizes under 4, where
    // the division gives 0.
    MakeTextureTarget(bloomA_, std::max(1, width / 4), std::max(1, height / 4), false);
    MakeTextureTarget(bloomB_, std::max(1, width / 4), std::max(1, height / 4), false);
  }
}

bool PostEffects::DrawsOffscreen(float renderScale, int samples, bool bloom) {
  return renderScale < 1 || samples > 0 || bloom;
}

bool PostEffects::Begin(int width, int height, float renderScale, int samples, bool bloom) {
  windowWidth_ = width;
  windowHeight_ = height;
  bloom_ = bloom;
  if (!DrawsOffscreen(renderScale, samples, bloom)) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    return false;
  }
  // The scale applies to each side: 1280x720 at 0.75 renders at 960x540. Rounding could reach 0
  // for a tiny window, hence the minimum of 1.
  int w = std::max(1, int(std::lround(float(width) * renderScale)));
  int h = std::max(1, int(std::lround(float(height) * renderScale)));
  Resize(w, h, samples, bloom);
  glBindFramebuffer(GL_FRAMEBUFFER,
                    samples > 0 ? multisampled_.framebuffer : resolved_.framebuffer);
  glViewport(0, 0, w, h);
  return true;
}

// Draws one triangle with the given program into a target, or into the window when `into` is null.
// It leaves texture unit 0 active, and other uniforms must be set beforehand.
void PostEffects::DrawScreen(const ShaderProgram& program, GLuint texture, Target* into, int width,
                             int height) {
  glBindFramebuffer(GL_FRAMEBUFFER, into ? into->framebuffer : 0);
  glViewport(0, 0, width, height);
  glUseProgram(program.id());
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture);
  glUniform1i(program.Uniform("uImage"), 0);
  glBindVertexArray(vao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
}

void PostEffects::End() {
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  if (samples_ > 0) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, multisampled_.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved_.framebuffer);
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
  }
  if (!bloom_ && samples_ == 0) {
    // A picture only scaled up: the driver's own copy, with no shading of its own, is the
    // cheapest way to the window, so that a smaller render scale costs less than full size.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved_.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, windowWidth_, windowHeight_, GL_COLOR_BUFFER_BIT,
                      GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, windowWidth_, windowHeight_);
    return;
  }
  if (bloom_) {
    DrawScreen(bright_, resolved_.color, &bloomA_, bloomA_.width, bloomA_.height);
    for (int pass = 0; pass < 2; ++pass) {
      glUseProgram(blur_.id());
      glUniform2f(blur_.Uniform("uStep"), 1.0f / float(bloomA_.width), 0);
      DrawScreen(blur_, bloomA_.color, &bloomB_, bloomB_.width, bloomB_.height);
      glUniform2f(blur_.Uniform("uStep"), 0, 1.0f / float(bloomA_.height));
      DrawScreen(blur_, bloomB_.color, &bloomA_, bloomA_.width, bloomA_.height);
    }
  }
  glUseProgram(composite_.id());
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, bloom_ ? bloomA_.color : 0);
  glUniform1i(composite_.Uniform("uBloom"), 1);
  glUniform1f(composite_.Uniform("uBloomStrength"), bloom_ ? 0.9f : 0.0f);
  DrawScreen(composite_, resolved_.color, nullptr, windowWidth_, windowHeight_);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, 0);
  glBindVertexArray(0);
  glUseProgram(0);
}

}  // namespace mf
