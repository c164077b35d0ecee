/*
 * Compiles a vertex and a fragment body and links them into one program; building and releasing
 * both need a current GL context. The old program goes first, so after a failed build the id is 0,
 * not the previous program.
 */
#include "frontend/ShaderProgram.h"

#include <vector>

namespace mf {

namespace {

GLuint Compile(GLenum kind, const char* body, std::string* error) {
  GLuint shader = glCreateShader(kind);
  const char* parts[] = {ShaderProgram::VersionLine(), body};
  glShaderSource(shader, 2, parts, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok) return shader;
  GLint length = 0;
  glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
  // At least one byte, so the terminated string built below has storage even when the driver
  // reports an empty log.
  std::vector<char> log(size_t(length > 1 ? length : 1));
  glGetShaderInfoLog(shader, GLsizei(log.size()), nullptr, log.data());
  if (error)
    *error = std::string(kind == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") +
             log.data();
  glDeleteShader(shader);
  return 0;
}

}  // namespace

ShaderProgram::~ShaderProgram() { Release(); }

const char* ShaderProgram::VersionLine() {
  return gl::IsDesktop() ? "#version 330 core\n" : "#version 300 es\n";
}

void ShaderProgram::Release() {
  if (program_) glDeleteProgram(program_);
  // Zero marks nothing held, so the destructor can follow an explicit release or a failed link
  // without deleting twice.
  program_ = 0;
}

bool ShaderProgram::Build(const char* vertexBody, const char* fragmentBody, std::string* error) {
  Release();
  GLuint vs = Compile(GL_VERTEX_SHADER, vertexBody, error);
  if (!vs) return false;
  GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentBody, error);
  if (!fs) {
    glDeleteShader(vs);
    return false;
  }
  program_ = glCreateProgram();
  glAttachShader(program_, vs);
  glAttachShader(program_, fs);
  glLinkProgram(program_);
  // Attached shaders are only flagged for deletion here; GL frees them with the program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program_, GL_LINK_STATUS, &ok);
  if (ok) return true;
  char log[1024] = {};
  glGetProgramInfoLog(program_, sizeof log, nullptr, log);
  if (error) *error = std::string("link: ") + log;
  Release();
  return false;
}

}  // namespace mf
