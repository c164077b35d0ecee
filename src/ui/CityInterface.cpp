#include "ui/CityInterface.h"

#include "platform/Scene.h"
#include "ui/AlertFeed.h"
#include "ui/BuildingStats.h"
#include "ui/FinishTextAnimation.h"
#include "ui/GameSpeedControls.h"
#include "ui/GameplayControls.h"
#include "ui/KeyHelp.h"
#include "ui/SettingsDialog.h"
#include "ui/TextAnimation.h"
#include "ui/ThreatControls.h"
#include "ui/Tooltips.h"
#include "ui/Tutorial.h"
#include "ui/UiAccess.h"

namespace mf {

namespace {

const char* const kChangeNumberTags[] = {"zmb_lost", "inf_lost", "ctz_lost", "mlt_lost",
                                         "plc_lost"};

template <class T>
void AddOnce(SceneObject& o) {
  if (!o.Get<T>()) o.Add<T>();
}

}  // namespace

void CityInterface::Attach(Scene& scene) {
  for (const char* tag : kChangeNumberTags)
    for (SceneObject* label : scene.FindAllWithTag(tag)) AddOnce<TextAnimation>(*label);
  // The overlay first: the handlers and the buildings read its message label.
  if (SceneObject* canvas = UiAccess::Element(scene, BuildingStats::kCanvasName))
    AddOnce<BuildingStats>(*canvas);
  if (SceneObject* internal = scene.FindWithTag("Internal")) {
    AddOnce<GameplayControls>(*internal);
    AddOnce<FinishTextAnimation>(*internal);
    AddOnce<Tutorial>(*internal);
    AddOnce<GameSpeedControls>(*internal);
    AddOnce<KeyHelp>(*internal);
    AddOnce<SettingsDialog>(*internal);
    AddOnce<Tooltips>(*internal);
    AddOnce<ThreatControls>(*internal);
    AddOnce<AlertFeed>(*internal);
  }
}

}  // namespace mf
