/*
 * Expands each live particle into six vertices on the CPU and draws the whole lot in one blended
 * call. Init() has to succeed before Draw(), because it records the attribute layout in the vertex
 * array and Draw() only rebinds it. Draw() puts depth writes back on, but leaves blending enabled
 * and culling disabled for whatever is drawn next.
 */
#include "frontend/ParticleDrawer.h"

#include "frontend/FrameLook.h"
#include "frontend/SceneShaders.h"
#include "frontend/VertexStreams.h"

namespace mf {

bool ParticleDrawer::Init(std::string* error) {
  if (!program_.Build(shaders::kParticleVertex, shaders::kParticleFragment, error)) return false;
  look_ = LookUniforms(program_);
  MakeBoundStream(vertexArray_, buffer_);
  FloatAttribute<Corner>(0, 2, offsetof(Corner, corner));
  FloatAttribute<Corner>(1, 4, offsetof(Corner, positionSize));
  FloatAttribute<Corner>(2, 4, offsetof(Corner, color));
  glBindVertexArray(0);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  return true;
}

int ParticleDrawer::Draw(const std::vector<Particle>& particles, const FrameLook& look) {
  static constexpr float kCorners[6][2] = {{-1, -1}, {1, -1}, {-1, 1}, {-1, 1}, {1, -1}, {1, 1}};
  if (particles.empty()) return 0;
  upload_.clear();
  for (const Particle& p : particles) {
    // At age 0.45 of a 0.9 s life t is 0.5: the square is 1.5 times its size and its colour
    // halfway to fadeColor.
    float t = Clamp(p.age / p.life, 0, 1);
    auto mix = [t](float a, float b) { return a + (b - a) * t; };
    for (const auto& corner : kCorners)
      upload_.push_back({{corner[0], corner[1]},
                         {p.position.x, p.position.y, p.position.z, p.size * (1 + t)},
                         {mix(p.color.r, p.fadeColor.r), mix(p.color.g, p.fadeColor.g),
                          mix(p.color.b, p.fadeColor.b), mix(p.color.a, p.fadeColor.a)}});
  }
  glUseProgram(program_.id());
  look.Apply(look_);
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  StreamUpload(GL_ARRAY_BUFFER, upload_);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // Solid things in front still hide particles through the depth test, but overlapping particles
  // must not cut holes in one another.
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glDrawArrays(GL_TRIANGLES, 0, GLsizei(upload_.size()));
  glDepthMask(GL_TRUE);
  return 1;
}

void ParticleDrawer::Release() {
  program_.Release();
  DeleteStream(vertexArray_, {&buffer_});
}

}  // namespace mf
