#pragma once
// The city's text table: for each of its keys the active text that the city shows and that the
// panels, buildings and tutorial read, filled from the "city" entries of the translations
// (data/text/<code>.po, one per code of LanguageCodes). Lives on the city's "Internal" object.

#include <string>
#include <string_view>

#include "platform/Component.h"
#include "text/LanguageCodes.h"
#include "text/TextTable.h"

namespace mf {

class GameplayTranslate final : public ComponentOf<GameplayTranslate> {
 public:
  // One key: its active text and the labels it fills; its texts are the .po files' "city" entries.
  static constexpr std::string_view kTextTable = "city";
  using Table = TextTable<GameplayTranslate>;
  using Row = Table::Row;
  static const Table::Rows& Rows();

  // Starts with the English texts; the city scene may set other initial texts after attaching.
  GameplayTranslate();

  // Active texts.
  std::string notEnoughGoldText;
  std::string notEnoughCureText;
  std::string notEnoughElixir;
  std::string notEnoughCitizensText;
  std::string notEnoughMilitaryText;
  std::string notEnoughPoliceText;
  std::string fullSurvivalText;
  std::string fullMilitaryText;
  std::string fullPoliceText;
  std::string fullFlatText;
  std::string fullFlat8Text;
  std::string fullLabText;
  std::string fullHospitalText;
  std::string noSpaceText;
  std::string buildingNotEmptyText;
  std::string limiteTrainText;
  std::string infectedsRemoveText;
  std::string survivalDescription;
  std::string militaryDescription;
  std::string policeDescription;
  std::string labDescription;
  std::string hospitalDescription;
  std::string bankDescription;
  std::string powerMaxUnit3XUpDescription;
  std::string powerMaxUnit2XUpDescription;
  std::string powerUpCureDescription;
  std::string powerUpGoldDescription;
  std::string powerUpCitizens2XDescription;
  std::string powerUpCitizens3XDescription;
  std::string tutorialStep1Text;
  std::string tutorialStep2Text;
  std::string tutorialStep3Text;
  std::string tutorialStep4Text;
  std::string tutorialStep5Text;
  std::string tutorialStep6Text;
  std::string tutorialStep7Text;
  std::string tutorialStep8Text;
  std::string tutorialStep9Text;
  std::string tutorialStep10Text;
  std::string tutorialStep11Text;
  std::string tutorialStep12Text;
  std::string tutorialStep13Text;
  std::string tutorialStep14Text;
  std::string tutorialStep15Text;
  std::string tutorialStep16Text;
  std::string tutorialStep17Text;
  std::string tutorialStep18Text;
  std::string tutorialStep19Text;
  std::string tutorialStep20Text;
  std::string tutorialStep21Text;
  std::string tutorialStep22Text;
  std::string tutorialStep23Text;
  std::string tutorialStep24Text;
  std::string tutorialStep25Text;
  std::string tutorialStep26Text;
  std::string zombieText;
  std::string citizenText;
  std::string policeText;
  std::string militaryText;
  std::string infectedText;
  std::string buildingsText;
  std::string labBuildingText;
  std::string bankBuildingText;
  std::string flatBuildingText;
  std::string flat8BuildingText;
  std::string survivalBuildingText;
  std::string militaryBuildingText;
  std::string policeBuildingText;
  std::string hospitalBuildingText;
  std::string powerUpCure2XText;
  std::string powerUpMaxUnits2XText;
  std::string powerUpMaxUnits3XText;
  std::string powerUpCitizensDamage2XText;
  std::string powerUpCitizensDamage3XText;
  std::string powerUpGoldText;
  std::string exitMessage;
  std::string healText;
  std::string trainText;
  std::string victoryText;
  std::string defeatText;
  std::string killText;
  std::string newUnitsText;
  std::string populationText;
  std::string buildingText;
  std::string bonusText;
  std::string descriptionText;
  std::string cureText;
  std::string barricadesUpgradeText;
  std::string machineGunUpgradeText;
  std::string flamesGunUpgradeText;
  std::string plazmaGunUpgradeText;
  std::string barricadesDescriptionUpgradeText;
  std::string machineGunDescriptionUpgradeText;
  std::string flamesGunDescriptionUpgradeText;
  std::string plazmaGunDescriptionUpgradeText;
  std::string blowText;
  std::string blowBuildingPowerUpText;
  std::string upgradesText;
  std::string addText;
  std::string removeText;
  std::string resourcesText;
  std::string buildingEvacuation;
  std::string loadingText;
  std::string stageDescriptionText;
  std::string okText;
  std::string videoText;
  std::string gotItText;
  std::string skipTutorialText;
  std::string restartTutorialText;
  // The reward clip and the review dialog.
  std::string clipHeadlineText;
  std::string clipTickerText;
  std::string clipRewardInText;
  std::string reviewTitleText;
  std::string reviewBodyText;
  std::string reviewRateText;
  std::string reviewLaterText;
  std::string pausedText;
  std::string keyHelpTitleText;
  std::string keyHelpText;
  std::string flatDescription;
  std::string emptyLotDescription;
  std::string tipPowerups;
  std::string tipStageInfo;
  std::string tipQuit;
  std::string tipHome;
  std::string tipMode;
  std::string tipZoomIn;
  std::string tipZoomOut;
  std::string tipRotate;
  std::string tipPan;
  std::string tipPause;
  std::string tipSpeed;
  std::string tipKeyHelp;
  std::string tipSettings;
  std::string tipDestroy;
  std::string tipNextThreat;
  // The alerts' titles, and the line under the last zombies' title when they walk the streets.
  std::string alertOverrunText;
  std::string alertRetakenText;
  std::string alertTrainedText;
  std::string alertDestroyedText;
  std::string alertBarricadeText;
  std::string alertLastZombiesText;
  std::string alertStreetsText;

  // Applies the code stored under "vir_language" (empty when absent) to the active texts at
  // once, so that no building can start before it, then again with the labels at scene start.
  void Awake() override;
  void Start() override;

  // Stores `lang` under "vir_language", copies its column into the active texts (a code without
  // a city column changes none) and rewrites the labels.
  void SetLanguage(const std::string& lang);
  // Writes every active text into its labels; labels absent from the scene are skipped.
  void UpdateControlsLanguage();

  // The active "is full" message for a building kind tag ("flat", "flat_8", "survival",
  // "military", "police", "lab", "hospital"); empty for any other tag.
  std::string GetFullMessageByBuildingType(std::string_view buildingType) const;

  // The title of a building's panel: the active name of its kind and the number of the scene
  // object's name in two digits ("SKYSCRAPER 03" for "FLAT 03" of kind "flat"). A name without a
  // number gives the kind alone; a tag that is no building kind gives the name in capitals.
  std::string BuildingTitle(std::string_view buildingType, std::string_view objectName) const;

  // The active text of `key` ("noSpaceText", "tutorialStep3Text", ...); empty for a key the
  // table does not have.
  const std::string& Text(std::string_view key) const;

  // The active text of `key` from the GameplayTranslate on the scene's "Internal" object; empty
  // when there is none.
  static std::string ActiveText(const Scene& scene, std::string_view key);
  // BuildingTitle of the GameplayTranslate on the scene's "Internal" object; the name in capitals
  // when there is none.
  static std::string ActiveBuildingTitle(const Scene& scene, std::string_view buildingType,
                                         std::string_view objectName);

 private:
  void ApplyColumn(std::string_view lang);
};

}  // namespace mf
