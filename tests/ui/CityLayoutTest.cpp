// The city's interface layout against the names the code and the text table rely on: every label
// the text table fills, every element a panel handler shows, hides or writes, and a handler bound
// for every button of the panels.

#include <gtest/gtest.h>

#include <string>

#include "ui/MovableKind.h"
#include "ui/PanelFixture.h"
#include "ui/TextAnimation.h"

namespace mf::testing {
namespace {

// LabelOf has to return an object for each name in a row's labels. A row with an empty label list
// passes with nothing checked, and a failure prints the row's key beside the missing label, so the
// faulty row can be found from the output alone.
TEST(CityLayout, EveryLabelOfTheTextTableIsInTheLayout) {
  PanelCity city;
  for (const GameplayTranslate::Row& row : GameplayTranslate::Rows())
    for (std::string_view label : row.labels)
      EXPECT_NE(UiAccess::LabelOf(city.scene(), label), nullptr) << row.key << " fills " << label;
}

// The expected names come from the kinds themselves, so a kind added to MovableKind::All() is
// covered without a change here. EXPECT rather than ASSERT lets one run report every missing name.
TEST(CityLayout, EveryCardAndActionSetElementOfEachKindExists) {
  PanelCity city;
  for (const MovableKind* kind : MovableKind::All()) {
    for (const std::string& name : kind->CardElements())
      EXPECT_NE(UiAccess::Element(city.scene(), name), nullptr) << name;
    for (const std::string& name : kind->ActionSetElements())
      EXPECT_NE(UiAccess::Element(city.scene(), name), nullptr) << name;
  }
}

// Buttons are found by their component among the scene's objects, not by name, so a button added
// to the layout is checked as soon as it has an onClick.
TEST(CityLayout, EveryButtonOfTheCityIsBoundToAHandler) {
  CityGame city;
  city.Open();
  int buttons = 0;
  for (SceneObject* o : city.scene().Objects()) {
    auto* button = o->Get<Button>();
    // An empty onClick names no handler to look up. Such a button is left out of the count as
    // well, so the total below covers wired buttons only.
    if (!button || button->onClick.empty()) continue;
    ++buttons;
    EXPECT_TRUE(city.scene().ui().HasHandler(button->onClick))
        << o->name() << " -> " << button->onClick;
  }
  // Without this the test would pass on a scene that lost its panels, since a loop over no buttons
  // fails nothing. 61 wired buttons is the lowest count that passes.
  EXPECT_GT(buttons, 60) << "the panels' buttons are missing";
}

// The state is read before any click or frame of the test, so it is what the player meets when the
// city opens.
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

namespace mf::testing {
namespace {

TEST(CityLayout, EveryElementThePanelHandlersNameExists) {
  PanelCity city;
  // This list is kept by hand: a handler that starts using another element needs its name added
  // here. The end-of-level labels come from FinishTextAnimation's constants and follow a change
  // made there.
  const char* const names[] = {
      // building panel
      "CanvasBuilding", "CloseBuildingButton", "InfectedButton", "InfectedButtonBorder",
      "InfectedCancelButton", "InfectedHealButton", "InfectedHealText", "InfectedHealPriceText",
      "InfectedHealPriceImage", "BuildingHeaderText", "BuildingUpgradesButton",
      "BuildingUpgradesText", "BuildingDestroyButton",
      // build panel
      "CanvasBuild", "BuildInfoText", "LabBuildButton", "HospitalBuildButton", "PoliceBuildButton",
      "SurvivalBuildButton", "MilitaryBuildButton", "CloseBuildButton", "BankBuildCostText",
      "HospitalBuildCostText", "LabBuildCostText", "PoliceBuildCostText", "MilitaryBuildCostText",
      "SurvivalBuildCostText",
      // upgrades dialog
      "UpgradesDialog", "CloseUpgradesButton", "UpgradesInfoText", "UpgradesDescHeaderText",
      "BarricadsUpgradeButton", "BarricadsImage", "BarricadsHeaderText", "BarricadsDescriptionText",
      "BarricadsCostText", "BarricadsCostImage", "TowerUpgradeButton", "TowerImage",
      "TowerHeaderText", "TowerDescriptionText", "TowerCostText", "TowerCostImage",
      "TowerUpgradeButtonFlames", "TowerImageFlames", "TowerHeaderTextFlames",
      "TowerDescriptionTextFlames", "TowerCostTextFlames", "TowerCostImageFlames",
      "TowerUpgradeButtonPlazma", "TowerImagePlazma", "TowerHeaderTextPlazma",
      "TowerDescriptionTextPlazma", "TowerCostTextPlazma", "TowerCostImagePlazma",
      "BlowBuildingButton", "BlowBuildingImage", "BlowBuildingHeaderText",
      "BlowBuildingDescriptionText", "BlowBuildingCostText", "BlowBuildingCostImage",
      // power-up panel
      "CanvasPowerups", "PowerupsInfoText", "MaxUnits2XBuildButton", "MaxUnits3XBuildButton",
      "CureBuildButton", "GoldBuildButton", "CitizensDamage2XBuildButton",
      "CitizensDamage3XBuildButton", "MaxUnits3XBuildCostText", "CureBuildCostText",
      "CitizensDamage2XBuildCostText", "MaxUnits2XBuildCostText", "GoldBuildCostText",
      "CitizensDamage3XBuildCostText",
      // stage information and quit dialogs
      "StageInfoDialog", "StageDataImage", "CloseStageInfoButton", "CloseStageInfoText",
      "StageDescHeaderText", "StageDescText", "QuitDialog", "QuitYesButton", "QuitNoButton",
      "QuitText",
      // end of level
      "CanvasWin", "WinText", "DefeatText", "ButtonRestart", "ButtonMenu", "ButtonClaimDefault",
      "ButtonClaimDouble", "TextClaimDefault", "TextClaimDouble", "TextClaimDoubleAd",
      "PopulationStatsZeroValueText", "ImageCoinsClaimDefault", "ImageCoinsClaimDouble",
      FinishTextAnimation::kKillsLabel, FinishTextAnimation::kUnitsLabel,
      FinishTextAnimation::kPopulationLabel, FinishTextAnimation::kBuildingsLabel,
      FinishTextAnimation::kBonusLabel, FinishTextAnimation::kGoldLabel};
  // Existence is all that is asked. Most of these panels are closed at this point, so Element has
  // to find hidden elements too.
  for (const char* name : names) EXPECT_NE(UiAccess::Element(city.scene(), name), nullptr) << name;
  // The change numbers carry their animation, found by tag.
  for (const char* tag : {"zmb_lost", "inf_lost", "ctz_lost", "mlt_lost", "plc_lost"}) {
    SceneObject* label = city.scene().FindWithTag(tag);
    // ASSERT because the next check dereferences the label. A missing tag therefore ends the test,
    // and the tags after it are not tried.
    ASSERT_NE(label, nullptr) << tag;
    // Finding the object by tag is not enough: the tag must sit on the same object that carries
    // the TextAnimation, not on a parent or a child.
    EXPECT_NE(label->Get<TextAnimation>(), nullptr) << tag;
  }
}

}  // namespace
}  // namespace mf::testing
