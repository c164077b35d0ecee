#pragma once
// Small helpers the drawers share to set up their vertex arrays.

#include <cstddef>
#include <initializer_list>
#include <vector>

#include "frontend/Gl.h"

namespace mf {

// A new vertex array with a new array buffer, both left bound for their attributes to be set.
inline void MakeBoundStream(GLuint& vertexArray, GLuint& buffer) {
  glGenVertexArrays(1, &vertexArray);
  glBindVertexArray(vertexArray);
  glGenBuffers(1, &buffer);
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
}

// A float vertex attribute read from the bound array buffer of `Vertex` records.
template <class Vertex>
void FloatAttribute(GLuint index, GLint size, size_t offset) {
  glEnableVertexAttribArray(index);
  glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<void*>(offset));
}

// Replaces the contents of the buffer bound at `target` with this frame's `data`.
template <class T>
void StreamUpload(GLenum target, const std::vector<T>& data) {
  glBufferData(target, GLsizeiptr(data.size() * sizeof(T)), data.data(), GL_STREAM_DRAW);
}

// Deletes a vertex array and its buffers, and zeroes the names.
inline void DeleteStream(GLuint& vertexArray, std::initializer_list<GLuint*> buffers) {
  if (vertexArray) glDeleteVertexArrays(1, &vertexArray);
  vertexArray = 0;
  for (GLuint* buffer : buffers) {
    if (*buffer) glDeleteBuffers(1, buffer);
    *buffer = 0;
  }
}

}  // namespace mf
