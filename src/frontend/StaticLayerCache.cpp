#include "frontend/StaticLayerCache.h"

namespace mf {

StaticLayerCache::~StaticLayerCache() { Release(); }

void StaticLayerCache::Release() {
  if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
  if (color_) glDeleteRenderbuffers(1, &color_);
  if (depth_ && depthIsTexture_) glDeleteTextures(1, &depth_);
  if (depth_ && !depthIsTexture_) glDeleteRenderbuffers(1, &depth_);
  framebuffer_ = color_ = depth_ = 0;
  depthIsTexture_ = false;
  width_ = height_ = 0;
  samples_ = -1;
  valid_ = false;
}

bool StaticLayerCache::NeedsRedraw(uint64_t geometryKey, float now, int width, int height, int samples) const {
  if (!valid_ || width != width_ || height != height_ || samples != samples_) return true;
  if (geometryKey != geometryKey_) return true;
  return now - drawnAt_ >= kRefresh || now < drawnAt_;
}

void StaticLayerCache::BeginRedraw(int width, int height, int samples) {
  if (width != width_ || height != height_ || samples != samples_) {
    Release();
    width_ = width;
    height_ = height;
    samples_ = samples;
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glGenRenderbuffers(1, &color_);
    glBindRenderbuffer(GL_RENDERBUFFER, color_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
    depthIsTexture_ = samples == 0;
    if (depthIsTexture_) {
      glGenTextures(1, &depth_);
      glBindTexture(GL_TEXTURE_2D, depth_);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
      glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH24_STENCIL8, width, height, 0, GL_DEPTH_STENCIL, GL_UNSIGNED_INT_24_8,
                   nullptr);
      glBindTexture(GL_TEXTURE_2D, 0);
      glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
    } else {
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
  valid_ = true;
}

bool StaticLayerCache::CopyTo(GLuint target, bool withDepth) {
  while (glGetError() != GL_NO_ERROR) {
  }
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
  GLbitfield mask = GL_COLOR_BUFFER_BIT | (withDepth ? GL_DEPTH_BUFFER_BIT : 0);
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, mask, GL_NEAREST);
  bool copied = glGetError() == GL_NO_ERROR;
  glBindFramebuffer(GL_FRAMEBUFFER, target);
  return copied;
}

}  // namespace mf
