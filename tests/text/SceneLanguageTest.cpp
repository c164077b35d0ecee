// The game's own two scenes with a stored language: the text components are on their "Internal"
// objects and every label of the tables that the layouts hold speaks that language after the
// scene's first frame, hidden panels included.

#include <gtest/gtest.h>

#include <string>

#include "platform/Game.h"
#include "platform/UiElements.h"
#include "scenes/SceneRegistry.h"
#include "text/GameplayTranslate.h"
#include "text/MenuTranslate.h"

namespace mf {
namespace {

struct SceneLanguage : ::testing::Test {
  MemoryPreferences prefs;
  Device device;
  Game game{prefs, device};

  Scene& Open(int index, const char* language) {
    prefs.SetString("vir_language", language);
    prefs.SetInt("vir_notFirstTime", 1);  // not the first run: the stored language stands
    RegisterScenes(game, Assets{MURKFIELD_DATA_DIR});
    game.LoadSceneNow(index);
    game.Frame(1.0f / 30);
    return *game.scene();
  }
};

// Every object with that name, hidden ones included.
std::vector<Text*> Labels(const Scene& scene, std::string_view name) {
  std::vector<Text*> found;
  for (SceneObject* o : scene.Objects())
    if (o->name() == name && o->Get<Text>()) found.push_back(o->Get<Text>());
  return found;
}

TEST_F(SceneLanguage, CityLabelsAreAllInTheLayoutAndInGerman) {
  Scene& scene = Open(kCityScene, "de");
  auto* texts = scene.FindWithTag("Internal")->Get<GameplayTranslate>();
  ASSERT_NE(texts, nullptr);
  EXPECT_EQ(texts->fullFlatText, "Der Wolkenkratzer ist voll.");
  for (const auto& row : GameplayTranslate::Rows())
    for (auto label : row.labels) {
      auto found = Labels(scene, label);
      EXPECT_FALSE(found.empty()) << "the city layout has no label " << label;
      for (Text* text : found) EXPECT_EQ(text->text, row.Text(4)) << label;
    }
  EXPECT_EQ(prefs.GetString("vir_language"), "de");
}

TEST_F(SceneLanguage, MenuLabelsAreAllInTheLayoutAndInJapanese) {
  Scene& scene = Open(kMenuScene, "jp");
  auto* texts = scene.FindWithTag("Internal")->Get<MenuTranslate>();
  ASSERT_NE(texts, nullptr);
  for (const auto& row : MenuTranslate::Rows()) {
    for (auto label : row.labels)
      for (Text* text : Labels(scene, label)) EXPECT_EQ(text->text, row.Text(7)) << label;
  }
  ASSERT_FALSE(Labels(scene, "QuitText").empty());
  EXPECT_EQ(Labels(scene, "QuitText")[0]->text, "ゲームを終了しますか？");
}

}  // namespace
}  // namespace mf
