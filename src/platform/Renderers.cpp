/*
 * Starts a particle effect by stamping it with the game clock.
 */
#include "platform/Renderers.h"

#include "platform/Game.h"

namespace mf {

void ParticleEffect::Play() {
  playing = true;
  startedAt = game().clock.now;
}

}  // namespace mf
