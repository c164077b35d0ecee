#pragma once
// The 2D interface pass: draws every shown UI element of a scene (images, sprites, fills, sliders,
// buttons and text) as one batch of textured quads over the 3D picture, exactly in the pixel
// rectangles the UI system hit-tests, so what is clicked is what is drawn.
//
// The interface is drawn into a picture of the frame's size (premultiplied colour and coverage)
// that is laid over the frame as one quad; while a frame's quads, the frame's size and the glyph
// atlas stay as they were, the picture is only laid over again. Software rasterisers set up every
// triangle on the calling thread, so this spares the frame hundreds of them. A frame can be drawn
// in two steps: Prepare() before the 3D pass, which may lay the picture in itself, and Present()
// after it when it did not.
//
// Needs a current OpenGL 3.3 core (or ES 3.0) context for Init() and drawing. Each call restores the
// GL state it touches: the bound program, vertex array, array buffer, draw framebuffer, active
// texture and its 2D binding, blending and its function, depth test, face culling, scissor test,
// the clear colour and the viewport.

#include <memory>
#include <string>

#include "frontend/InterfacePicture.h"
#include "platform/Math.h"

namespace mf {

class Scene;

class UiRenderer {
 public:
  UiRenderer();
  ~UiRenderer();
  UiRenderer(const UiRenderer&) = delete;
  UiRenderer& operator=(const UiRenderer&) = delete;

  // Compiles the shaders, finds the fonts and makes the textures. False with a one-line reason
  // when the context cannot run the pass; a missing font is not a failure (text then draws nothing
  // for characters no font has).
  bool Init(std::string* error);
  // Builds the scene's interface for a framebuffer of `screenSizePixels` and brings its picture up
  // to date. Returns the picture, valid until the next call, or null when there is nothing to
  // show or the interface cannot be kept as a picture here.
  const InterfacePicture* Prepare(const Scene& scene, Vec2 screenSizePixels);
  // Lays the prepared interface over the bound framebuffer.
  void Present(Vec2 screenSizePixels);
  // Prepare() and Present(): draws the scene's interface over the bound framebuffer.
  void Draw(const Scene& scene, Vec2 screenSizePixels);
  // Releases the GL objects; called by the destructor too, needs the context to be current.
  void Shutdown();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace mf
