/*
 * Keeps a colour and depth framebuffer between frames and tells when its picture is out of date.
 * When NeedsRedraw says so, BeginRedraw binds the framebuffer, the caller draws, and EndRedraw
 * records the key and time that later checks compare against. The picture is then taken with
 * CopyTo or through the textures. Everything that makes or deletes GL objects, the destructor
 * included, needs their context to be current.
 */
#include "frontend/StaticLayerCache.h"

#include <initializer_list>

namespace mf {

namespace {

// A texture of the picture's size to draw into and read texel by texel.
GLuint MakeTexture(GLint internalFormat, GLenum format, GLenum type, int width, int height) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexImage2D(GL_TEXTURE_2D, 0, internalFormat, width, height, 0, format, type, nullptr);
  glBindTexture(GL_TEXTURE_2D, 0);
  return texture;
}

}  // namespace

StaticLayerCache::~StaticLayerCache() { Release(); }

void StaticLayerCache::Release() {
  if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
  for (GLuint* name : {&color_, &depth_}) {
    // The flag tells which kind of object the names stand for, so it may be reset only after this
    // loop.
    if (*name && texturesHeld_) glDeleteTextures(1, name);
    if (*name && !texturesHeld_) glDeleteRenderbuffers(1, name);
  }
  framebuffer_ = color_ = depth_ = 0;
  texturesHeld_ = false;
  width_ = height_ = 0;
  // Matches no real sample count, so the next BeginRedraw makes new storage.
  samples_ = -1;
  valid_ = false;
}

bool StaticLayerCache::NeedsRedraw(uint64_t geometryKey, float now, int width, int height, int samples) const {
  if (!valid_ || width != width_ || height != height_ || samples != samples_) return true;
  if (geometryKey != geometryKey_) return true;
  // A clock that has gone back also forces a redraw; otherwise the picture would stay until time
  // caught up.
  return now - drawnAt_ >= kRefresh || now < drawnAt_;
}

void StaticLayerCache::BeginRedraw(int width, int height, int samples) {
  if (width != width_ || height != height_ || samples != samples_) {
    // Must come before the new values are stored, as it resets them.
    Release();
    width_ = width;
    height_ = height;
    samples_ = samples;
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    texturesHeld_ = samples == 0;
    if (texturesHeld_) {
      color_ = MakeTexture(GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE, width, height);
      depth_ = MakeTexture(GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL, GL_UNSIGNED_INT_24_8, width, height);
      glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
      glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
    } else {
      glGenRenderbuffers(1, &color_);
      glBindRenderbuffer(GL_RENDERBUFFER, color_);
      glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
      glGenRenderbuffers(1, &depth_);
      glBindRenderbuffer(GL_RENDERBUFFER, depth_);
      glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, width, height);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
    }
  }
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, width, height);
}

void StaticLayerCache::EndRedraw(uint64_t geometryKey, float now) {
  geometryKey_ = geometryKey;
  drawnAt_ = now;
  // Set only once the drawing is done: fresh storage holds no picture yet.
  valid_ = true;
}

bool StaticLayerCache::CopyTo(GLuint target) {
  // Drains errors left by earlier calls, so the check below concerns only this copy.
  while (glGetError() != GL_NO_ERROR) {
  }
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
  // Depth can be blitted only with GL_NEAREST, and a multisampled source needs rectangles of equal
  // size.
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT,
                    GL_NEAREST);
  bool copied = glGetError() == GL_NO_ERROR;
  glBindFramebuffer(GL_FRAMEBUFFER, target);
  return copied;
}

}  // namespace mf
