#pragma once
// A headless city with the game's real interface layout and no generated buildings: the
// controller object with the city, its texts and the panel components, the camera with its input,
// and every layout file of the city. Tests place exactly the buildings they need (AddBuilding from
// the city tests' BareCity) and press the panels' buttons by name.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "city/CityFixture.h"
#include "platform/Camera.h"
#include "platform/UiElements.h"
#include "scenes/LayoutLoader.h"
#include "services/AppReview.h"
#include "services/RewardedAdController.h"
#include "text/GameplayTranslate.h"
#include "ui/BuildingStats.h"
#include "ui/CityInterface.h"
#include "ui/ControlInput.h"
#include "ui/FinishTextAnimation.h"
#include "ui/GameplayControls.h"
#include "ui/Selectable.h"
#include "ui/UiAccess.h"

namespace mf::testing {

struct PanelCity : BareCity {
  // `language`: the code stored under "vir_language" before the scene starts.
  explicit PanelCity(Services services = {}, const std::string& language = "") {
    game.services = std::move(services);
    prefs.SetString("vir_language", language);
    game.RegisterScene(kCityScene, [](Scene& s) {
      SceneObject& internal = s.Create("Internal");
      internal.SetTag("Internal");
      internal.Add<CityManager>();
      internal.Add<GameplayTranslate>();
      internal.Add<AppReview>();
      SceneObject& ads = s.Create("Ads");
      ads.SetTag("ads");
      ads.Add<RewardedAdController>();
      SceneObject& camera = s.Create("Main Camera");
      camera.SetTag("MainCamera");
      camera.Add<Camera>();
      camera.Add<ControlInput>();
      LoadLayoutFolder(s, std::filesystem::path(MURKFIELD_DATA_DIR) / "city");
      CityInterface::Attach(s);
    });
    game.LoadSceneNow(kCityScene);
    game.Frame(kCityDt);
    AddKeeper();
  }

  GameplayControls& controls() { return *scene().FindWithTag("Internal")->Get<GameplayControls>(); }
  FinishTextAnimation& tally() {
    return *scene().FindWithTag("Internal")->Get<FinishTextAnimation>();
  }
  GameplayTranslate& texts() { return *scene().FindWithTag("Internal")->Get<GameplayTranslate>(); }
  BuildingStats& stats() {
    return *UiAccess::Element(scene(), "CanvasBuilding")->Get<BuildingStats>();
  }
  ControlInput& camera() { return *scene().FindWithTag("MainCamera")->Get<ControlInput>(); }

  bool Shown(const std::string& name) { return UiAccess::IsShown(scene(), name); }
  std::string TextOf(const std::string& name) { return UiAccess::TextOf(scene(), name); }
  std::string Info() { return TextOf("BuildingInfoText"); }
  bool Interactable(const std::string& name) {
    SceneObject* o = UiAccess::Element(scene(), name);
    return o && o->Get<Button>() && o->Get<Button>()->interactable;
  }
  // Presses a button as a tap would; the button must be on screen and interactable.
  void Click(const std::string& name) {
    SceneObject* o = UiAccess::Element(scene(), name);
    ASSERT_NE(o, nullptr) << "no element " << name;
    ASSERT_TRUE(Shown(name)) << name << " is not shown";
    ASSERT_TRUE(Interactable(name)) << name << " is greyed out";
    scene().ui().ClickElement(*o);
  }
  // A key pressed in one frame and released in the next.
  void PressKey(Key key) {
    InputEvent e;
    e.key = key;
    for (auto kind : {InputEvent::Kind::KeyDown, InputEvent::Kind::KeyUp}) {
      e.kind = kind;
      game.input.Queue(e);
      game.Frame(kCityDt);
    }
  }
  // The mouse moved to a screen point, and one frame run.
  void MoveMouse(Vec2 to) {
    game.input.Queue({InputEvent::Kind::MouseMove, 0, to});
    game.Frame(kCityDt);
  }
  SceneObject& AddSelectable(const char* name, const char* tag, Vec3 at) {
    return testing::AddSelectable(scene(), name, tag, at);
  }
  // Opens the building panel on a building as a tap on it does.
  void Select(const std::string& name) {
    controls().ShowBuildingCanvas();
    stats().SetBuilding(name);
  }
};

}  // namespace mf::testing
