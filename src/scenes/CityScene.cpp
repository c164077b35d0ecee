// Scene 1, the city: the controller object "Internal" with the city's controllers, the camera, the
// ground, the building and lot templates the city copies onto its grid, and the interface layout.
#include "city/CityInvariants.h"
#include "city/CityManager.h"
#include "platform/Camera.h"
#include "platform/Scene.h"
#include "scenes/CityTemplates.h"
#include "scenes/LayoutLoader.h"
#include "scenes/SceneRegistry.h"
#include "scenes/StreetTemplates.h"
#include "scenes/TutorialMarker.h"
#include "services/AppReview.h"
#include "services/RewardedAdController.h"
#include "text/GameTexts.h"
#include "text/GameplayTranslate.h"
#include "ui/CameraButtons.h"
#include "ui/CityInterface.h"
#include "ui/ControlInput.h"
#include "ui/SaveNotice.h"

namespace mf {

void BuildCityScene(Scene& scene, const Assets& assets) {
  GameTexts::Use(assets.dataDir / "text");
  // The controller object comes first, so the city lays the level out before anything else starts.
  SceneObject& internal = scene.Create("Internal");
  internal.SetTag("Internal");
  CityManager& city = internal.Add<CityManager>();
  // ---- Controllers of the other subsystems on "Internal": one line each ----
  internal.Add<CameraButtons>();
  internal.Add<GameplayTranslate>();
  internal.Add<SaveNotice>();
  internal.Add<AppReview>();
  if (CityInvariants::kChecked) internal.Add<CityInvariants>();
  // ---- end of the controllers ----
  // The rewarded video of the level's end screen.
  SceneObject& ads = scene.Create("Ads");
  ads.SetTag("ads");
  ads.Add<RewardedAdController>();

  SceneObject& camera = scene.Create("Main Camera");
  camera.SetTag("MainCamera");
  camera.SetPosition({-80, 160, -80});
  camera.LookAt({120, 0, 120});
  camera.Add<Camera>();
  // ---- Components of the camera object: one line each ----
  camera.Add<ControlInput>();
  // ---- end of the camera components ----

  DefineWindowMaterials(scene, city);
  BuildCityGround(scene);
  BuildCityTemplates(scene);
  // ---- Templates of the other subsystems: one line each ----
  BuildStreetTemplates(scene);
  BuildTutorialMarker(scene);
  // ---- end of the templates ----

  auto folder = assets.dataDir / "city";
  if (std::filesystem::is_directory(folder)) LoadLayoutFolder(scene, folder);
  // The panels' components go onto the loaded layout.
  CityInterface::Attach(scene);
}

}  // namespace mf
