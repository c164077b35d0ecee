#pragma once
// The 2D interface pass: draws every shown UI element of a scene (images, sprites, fills, sliders,
// buttons and text) as one batch of textured quads over the 3D picture, exactly in the pixel
// rectangles the UI system hit-tests, so what is clicked is what is drawn.
// Drawn straight every frame: on a software rasteriser the few hundred small quads cost less than
// laying a kept picture of the whole interface over the frame, and a change shows at once.
//
// Needs a current OpenGL 3.3 core (or ES 3.0) context for Init() and drawing. Drawing reads no
// GL state back (a browser waits for the GPU on every read): the pass sets what it needs and
// leaves OpenGL's starting values behind for what it changed (no program, vertex array, array
// buffer or 2D texture bound, texture unit 0 active, an unpack alignment of 4, blending off with
// its default function; depth test, face culling and scissor test off) and the viewport over the
// whole frame. It never changes the bound framebuffer or the clear colour. Each 3D pass sets up
// the state it draws with, so nothing relies on what came before.

#include <memory>
#include <string>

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
  // Draws the scene's interface for a framebuffer of `screenSizePixels` over the bound framebuffer.
  void Draw(const Scene& scene, Vec2 screenSizePixels);
  // Releases the GL objects; called by the destructor too, needs the context to be current.
  void Shutdown();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace mf
