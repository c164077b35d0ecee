#pragma once
// A picture (colour and depth) of the parts of the city that stand still, kept between frames.
// While the camera and those parts stay as they were, a frame starts from a copy of it and only
// the moving things (walking figures, turning guns, particles) are drawn on top, which spares a
// software rasteriser most of its work. A change of shape or place, or of the view, is drawn at
// once; the picture is also drawn again every `kRefresh` seconds, which takes in changes of look
// (a floor's windows switching, lights) and keeps the lit windows flickering.
//
// Without multisampling colour and depth are kept in textures, so a frame can take only the
// colour, by drawing it (a copy by blit runs on the calling thread in a software rasteriser, a
// drawn one on its worker threads), and test its moving things against the depth texture:
// copying depth costs a software rasteriser as much again as copying colour.

#include <cstdint>

#include "frontend/Gl.h"

namespace mf {

class StaticLayerCache {
 public:
  static constexpr float kRefresh = 0.5f;

  StaticLayerCache() = default;
  ~StaticLayerCache();
  StaticLayerCache(const StaticLayerCache&) = delete;
  StaticLayerCache& operator=(const StaticLayerCache&) = delete;

  // Whether the picture must be drawn again for this frame's view and still parts.
  bool NeedsRedraw(uint64_t geometryKey, float now, int width, int height, int samples) const;
  // Binds the cache's framebuffer (made or remade for the size and sample count) to draw into.
  void BeginRedraw(int width, int height, int samples);
  void EndRedraw(uint64_t geometryKey, float now);
  // Copies the picture, colour and depth, into the framebuffer `target`; false when the copy is
  // not possible there.
  bool CopyTo(GLuint target);
  // The colour and the depth as textures, or 0 when they are multisampled (kept in renderbuffers).
  GLuint colorTexture() const { return texturesHeld_ ? color_ : 0; }
  GLuint depthTexture() const { return texturesHeld_ ? depth_ : 0; }
  GLuint framebuffer() const { return framebuffer_; }
  void Invalidate() { valid_ = false; }
  void Release();

 private:
  GLuint framebuffer_ = 0, color_ = 0, depth_ = 0;
  int width_ = 0, height_ = 0, samples_ = -1;
  uint64_t geometryKey_ = 0;
  float drawnAt_ = 0;
  bool valid_ = false;
  bool texturesHeld_ = false;
};

}  // namespace mf
