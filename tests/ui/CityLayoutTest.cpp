// The city's interface layout against the names the code and the text table rely on: every label
// the text table fills, every element a panel handler shows, hides or writes, and a handler bound
// for every button of the panels.

#include <gtest/gtest.h>

#include <string>

#include "ui/MovableKind.h"
#include "ui/PanelFixture.h"

namespace mf::testing {
namespace {

TEST(CityLayout, EveryLabelOfTheTextTableIsInTheLayout) {
  PanelCity city;
  for (const GameplayTranslate::Row& row : GameplayTranslate::Rows())
    for (std::string_view label : row.labels)
      EXPECT_NE(UiAccess::LabelOf(city.scene(), label), nullptr) << row.key << " fills " << label;
}

TEST(CityLayout, EveryCardAndActionSetElementOfEachKindExists) {
  PanelCity city;
  for (const MovableKind* kind : MovableKind::All()) {
    for (const std::string& name : kind->CardElements())
      EXPECT_NE(UiAccess::Element(city.scene(), name), nullptr) << name;
    for (const std::string& name : kind->ActionSetElements())
      EXPECT_NE(UiAccess::Element(city.scene(), name), nullptr) << name;
  }
}

TEST(CityLayout, EveryButtonOfTheCityIsBoundToAHandler) {
  CityGame city;
  city.Open();
  int buttons = 0;
  for (SceneObject* o : city.scene().Objects()) {
    auto* button = o->Get<Button>();
    if (!button || button->onClick.empty()) continue;
    ++buttons;
    EXPECT_TRUE(city.scene().ui().HasHandler(button->onClick))
        << o->name() << " -> " << button->onClick;
  }
  EXPECT_GT(buttons, 60) << "the panels' buttons are missing";
}

TEST(CityLayout, PanelsStartClosedAndTheControlsOpen) {
  PanelCity city;
  for (const char* closed :
       {"CanvasBuilding", "CanvasBuild", "CanvasPowerups", "CanvasWin", "QuitDialog",
        "StageInfoDialog", "UpgradesDialog", "CitizenButtonBorder"})
    EXPECT_FALSE(city.Shown(closed)) << closed;
  for (const char* open : {"CanvasControls", "PowerupsButton", "PauseButton", "StageInfoButton"})
    EXPECT_TRUE(city.Shown(open)) << open;
}

}  // namespace
}  // namespace mf::testing
