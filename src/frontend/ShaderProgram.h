#pragma once
// A linked GLSL program made from a vertex and a fragment body. The bodies are written once in the
// common subset of GLSL 330 core and GLSL ES 300 (explicit attribute and output locations,
// precision qualifiers); the version line is put in front for the context in use.

#include <string>

#include "frontend/Gl.h"

namespace mf {

class ShaderProgram {
 public:
  ShaderProgram() = default;
  ~ShaderProgram();
  ShaderProgram(const ShaderProgram&) = delete;
  ShaderProgram& operator=(const ShaderProgram&) = delete;

  // Compiles and links; false with the compiler's message in `error`.
  bool Build(const char* vertexBody, const char* fragmentBody, std::string* error);
  void Release();
  GLuint id() const { return program_; }
  GLint Uniform(const char* name) const { return glGetUniformLocation(program_, name); }

  // "#version 330 core" on desktop OpenGL, "#version 300 es" on OpenGL ES.
  static const char* VersionLine();

 private:
  GLuint program_ = 0;
};

}  // namespace mf
