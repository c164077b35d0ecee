// Particles follow their effects: one burst per Play(), streams while playing, fading out, and
// nothing kept for effects that are gone.

#include <gtest/gtest.h>

#include "frontend/ParticleSystem.h"
#include "platform/Game.h"

namespace mf {
namespace {

class ParticleFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    // Only registers the builder; the two effects exist once LoadSceneNow has run it.
    game.RegisterScene(0, [](Scene& s) {
      s.Create("blast").Add<ParticleEffect>().kind = ParticleKind::Explosion;
      s.Create("flame").Add<ParticleEffect>().kind = ParticleKind::Flame;
    });
    game.LoadSceneNow(0);
  }
  ParticleEffect& Effect(const char* name) {
    return *game.scene()->Find(name)->Get<ParticleEffect>();
  }
  std::vector<EffectSource> Sources() {
    std::vector<EffectSource> out;
    // A destroyed object is no longer found and drops out of the list, which is how the particle
    // system learns that its effect is gone.
    for (const char* name : {"blast", "flame"})
      if (SceneObject* o = game.scene()->Find(name)) out.push_back({o, o->Get<ParticleEffect>()});
    return out;
  }
  void Step(float dt) {
    // The clock moves before the update, so the time passed in already includes dt. No game frame
    // runs here.
    game.clock.now += dt;
    particles.Update(Sources(), game.looks, game.clock.now, dt);
  }

  // The game takes the preferences and the device in its constructor, so both must be declared,
  // and thereby built, before it.
  MemoryPreferences prefs;
  Device device;
  Game game{prefs, device};
  ParticleSystem particles;
};

TEST_F(ParticleFixture, APlayBurstsOnceAndTheBurstFadesAway) {
  Effect("blast").Play();
  Step(0.01f);
  size_t burst = particles.particles().size();
  EXPECT_GT(burst, 20u);
  Step(0.01f);
  EXPECT_EQ(particles.particles().size(), burst) << "no second burst without a second Play()";
  // 200 steps of 0.01 make two seconds, longer than any particle of the burst may live.
  for (int i = 0; i < 200; ++i) Step(0.01f);
  EXPECT_TRUE(particles.particles().empty());
  Effect("blast").Play();
  Step(0.01f);
  EXPECT_GT(particles.particles().size(), 20u) << "a new Play() bursts again";
}

TEST_F(ParticleFixture, AStreamFlowsWhilePlayingAndEndsWithItsDuration) {
  ParticleEffect& flame = Effect("flame");
  flame.duration = 0.5f;
  flame.Play();
  Step(0.1f);
  size_t early = particles.particles().size();
  EXPECT_GT(early, 3u);
  Step(0.1f);
  EXPECT_GT(particles.particles().size(), early);
  // Ten seconds, far past the 0.5 of the duration, so particles emitted just before its end have
  // faded too.
  for (int i = 0; i < 100; ++i) Step(0.1f);
  EXPECT_TRUE(particles.particles().empty()) << "a stream past its duration stops emitting";
  flame.loop = true;
  flame.Play();
  // Two seconds are four times the duration, so particles still there come from the loop.
  for (int i = 0; i < 20; ++i) Step(0.1f);
  EXPECT_FALSE(particles.particles().empty()) << "a looping stream keeps flowing";
  flame.Stop();
  for (int i = 0; i < 20; ++i) Step(0.1f);
  EXPECT_TRUE(particles.particles().empty());
}

TEST_F(ParticleFixture, EffectsDrawOnlyFromTheLooksSource) {
  // A copy of the generator's state: if the effects drew even one number from game.random, the two
  // would most likely differ at the end.
  Random before = game.random;
  Effect("blast").Play();
  Effect("flame").Play();
  for (int i = 0; i < 10; ++i) Step(0.05f);
  EXPECT_EQ(game.random.Range(0, 1000000), before.Range(0, 1000000));
}

TEST_F(ParticleFixture, ARemovedEffectIsForgotten) {
  Effect("blast").Play();
  Step(0.01f);
  // The flame counts as well, although it was never played.
  EXPECT_EQ(particles.trackedEffects(), 2u);
  game.scene()->Destroy(*game.scene()->Find("blast"));
  // The game runs a frame between the removal and the next update, so the sources are gathered
  // from a scene without the blast.
  game.Frame(0.01f);
  Step(0.01f);
  EXPECT_EQ(particles.trackedEffects(), 1u) << "the removed effect's emitter is kept";
  // Particles already in the air outlive their emitter and must still fade out.
  for (int i = 0; i < 200; ++i) Step(0.01f);
  EXPECT_TRUE(particles.particles().empty());
}

}  // namespace
}  // namespace mf
