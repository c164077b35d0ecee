#pragma once
// The real menu scene, headless, on an in-memory store: scene 0 is built from the game's data
// folder, scene 1 is a stand-in that records that it was loaded.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameHarness.h"
#include "menu/ControlMenu.h"
#include "menu/MapManager.h"
#include "menu/MenuControls.h"
#include "menu/MenuManager.h"
#include "platform/Game.h"
#include "platform/Renderers.h"
#include "platform/UiElements.h"
#include "scenes/SceneRegistry.h"

namespace mf::testing {

constexpr float kMenuDt = 1.0f / 30.0f;

struct MenuGame : GameHarness {
  MenuGame() {
    device.screenSize = {1920, 1080};
    game.RegisterScene(kMenuScene, [](Scene& s) { BuildMenuScene(s, Assets{MURKFIELD_DATA_DIR}); });
    game.RegisterScene(kCityScene, [](Scene& s) { s.Create("CityStandIn"); });
  }

  // Builds the menu and runs its first frame (every scene start), as a build given an address for
  // every link would.
  Scene& Open() {
    game.LoadSceneNow(kMenuScene);
    MenuControls& links = controls();
    links.fbLink = "https://facebook.example/murkfield";
    links.twitterLink = "https://twitter.example/murkfield";
    links.gPlusLink = "https://plus.example/murkfield";
    links.appUrl = "https://games.example/murkfield";
    game.Frame(kMenuDt);
    return scene();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) game.Frame(kMenuDt);
  }

  Scene& scene() { return *game.scene(); }
  SceneObject& internal() { return *scene().FindWithTag("Internal"); }
  MenuManager& manager() { return *internal().Get<MenuManager>(); }
  MenuControls& controls() { return *internal().Get<MenuControls>(); }
  MapManager& map() { return *internal().Get<MapManager>(); }
  ControlMenu& control() { return *internal().Get<ControlMenu>(); }
  SceneObject& camera() { return *scene().FindWithTag("MainCamera"); }

  // Queues one input event for the coming frame.
  void Queue(InputEvent::Kind kind, Vec2 at = {}, Key key = Key::Back, int finger = 1) {
    InputEvent e;
    e.kind = kind;
    e.position = at;
    e.key = key;
    e.fingerId = finger;
    game.input.Queue(e);
  }

  // Clicks a button of the scene by name, as a tap on it would.
  void Click(const std::string& name) {
    SceneObject* element = scene().Find(name);
    ASSERT_NE(element, nullptr) << "no element " << name;
    ASSERT_TRUE(scene().ui().IsShown(*element)) << name << " is hidden";
    scene().ui().ClickElement(*element);
  }
  std::string LabelText(const std::string& name) {
    SceneObject* element = scene().Find(name);
    return element && element->Get<Text>() ? element->Get<Text>()->text : "<missing " + name + ">";
  }
  bool Shown(const std::string& name) {
    SceneObject* element = scene().Find(name);
    return element && scene().ui().IsShown(*element);
  }
  // The material names on marker `level`: its columns' and its border's (all border pieces agree).
  std::string ColumnMaterial(int level) { return MaterialOf(level, true); }
  std::string BorderMaterial(int level) { return MaterialOf(level, false); }

 private:
  std::string MaterialOf(int level, bool column) {
    std::string found = "<none>";
    for (SceneObject* child : map().menuArray.at(level)->children()) {
      const MeshRenderer* renderer = child->Get<MeshRenderer>();
      if (!renderer || (child->tag() == "stulpas") != column)
        continue;  // the level number has none
      const Material* m = renderer->material;
      std::string name = m ? m->name : "<null>";
      if (found != "<none>" && found != name) return "<mixed>";
      found = name;
    }
    return found;
  }
};

}  // namespace mf::testing
