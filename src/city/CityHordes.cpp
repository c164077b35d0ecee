// The city's sweep over the hordes in the streets.
#include "city/CityManager.h"
#include "platform/Game.h"
#include "platform/Renderers.h"
#include "streets/EnemyZidinys.h"

namespace mf {

void CityManager::SetHordesPaused(bool paused) {
  scene().ForEachWithTag(EnemyZidinys::kStreetTag, [&](SceneObject& o) {
    auto* horde = o.Get<EnemyZidinys>();
    if (!horde) return;
    paused ? horde->PauseZidinys() : horde->ResumeZidinys();
    if (horde->zidinysAnim) horde->zidinysAnim->enabled = !paused;
  });
}

}  // namespace mf
