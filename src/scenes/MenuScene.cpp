#include "menu/ControlMenu.h"
#include "menu/MapManager.h"
#include "menu/MenuControls.h"
#include "menu/MenuManager.h"
#include "menu/PrizeWheel.h"
#include "platform/Camera.h"
#include "platform/Scene.h"
#include "scenes/LayoutLoader.h"
#include "scenes/MenuTemplates.h"
#include "scenes/SceneRegistry.h"
#include "services/ConsentController.h"
#include "services/Leaderboard.h"
#include "services/RewardedAdController.h"
#include "text/GameTexts.h"
#include "text/MenuTranslate.h"
#include "ui/SaveNotice.h"
#include "ui/SettingsDialog.h"

namespace mf {

namespace {

// Position and pitch come from the constants in MenuTemplates.h. From height 10, looking 62
// degrees down, the centre of the view meets the ground 10 / tan 62 = 5.3 units ahead, near z =
// 1.3.
void MakeCamera(Scene& scene) {
  SceneObject& camera = scene.Create("Main Camera");
  camera.SetTag("MainCamera");
  camera.localPosition = kMenuCameraStart;
  camera.localRotation = Quat::Euler({kMenuCameraPitch, 0, 0});
  camera.Add<Camera>().fieldOfView = 60;
}

// The map gets pointers to the templates because they are inactive, and Find() skips inactive
// objects. For the same reason the six elements looked up below must be active in the layout; a
// name that is not found leaves a null pointer.
void ConfigureMap(Scene& scene, MapManager& map) {
  DefineMarkerMaterials(scene, map);
  map.menu5Gameobject = &MakeMarkerTemplate(scene, 5);
  map.menu6Gameobject = &MakeMarkerTemplate(scene, 6);
  map.menu7Gameobject = &MakeMarkerTemplate(scene, 7);
  map.menu8Gameobject = &MakeMarkerTemplate(scene, 8);
  map.menu9Gameobject = &MakeMarkerTemplate(scene, 9);
  map.difficultyImage = scene.Find("DifficultyImage");
  map.squaresSizeValueText = scene.Find("SquaresSizeValueText");
  map.levelNoValueText = scene.Find("LevelNoValueText");
  map.completedTintImage = scene.Find("CompletedTintImage");
  map.completedText = scene.Find("CompletedText");
  map.difficultySprites = {"citizen", "police", "infected", "zombie", "skull"};
}

}  // namespace

void BuildMenuScene(Scene& scene, const Assets& assets) {
  GameTexts::Use(assets.dataDir / "text");
  auto folder = assets.dataDir / "menu";
  if (std::filesystem::is_directory(folder)) LoadLayoutFolder(scene, folder);

  MakeCamera(scene);
  BuildMenuDecorations(scene);

  // The controller object; its components start in this order, so the texts are applied before
  // the menu's first-run set-up and the map reads the store after it.
  SceneObject& internal = scene.Create("Internal");
  internal.SetTag("Internal");
  internal.Add<MenuTranslate>();
  internal.Add<SaveNotice>();
  internal.Add<ControlMenu>();
  internal.Add<MenuManager>();
  internal.Add<MenuControls>();
  internal.Add<SettingsDialog>();
  ConfigureMap(scene, internal.Add<MapManager>());
  internal.Add<Leaderboard>();

  // The rewarded video of the prize wheel and the player's consent.
  SceneObject& ads = scene.Create("Ads");
  ads.SetTag("ads");
  ads.Add<RewardedAdController>();
  ads.Add<ConsentController>();
  if (SceneObject* wheel = scene.Find("PrizeWheelFonasImage")) wheel->Add<PrizeWheel>();
}

}  // namespace mf
