#include "menu/MapManager.h"

#include <algorithm>
#include <string>

#include "menu/ControlMenu.h"
#include "menu/MapCube.h"
#include "menu/MenuManager.h"
#include "platform/Game.h"
#include "platform/Renderers.h"
#include "platform/UiElements.h"
#include "store/PrefKeys.h"
#include "ui/StarRow.h"
#include "ui/UiAccess.h"

namespace mf {

namespace {

constexpr const char* kMarkerTag = "menu";
constexpr const char* kColumnTag = "stulpas";
constexpr const char* kMarkerNamePrefix = "no ";
constexpr int kMapButtonCount = 32;

void SetTextEnabled(SceneObject* element, bool on) {
  if (Text* text = element ? element->Get<Text>() : nullptr) text->enabled = on;
}

void SetImageEnabled(SceneObject* element, bool on) {
  if (Image* image = element ? element->Get<Image>() : nullptr) image->enabled = on;
}

void SetLabel(SceneObject* element, const std::string& value) {
  if (Text* text = element ? element->Get<Text>() : nullptr) text->text = value;
}

}  // namespace

MenuManager* MapManager::Manager() const {
  SceneObject* internal = scene().FindWithTag("Internal");
  return internal ? internal->Get<MenuManager>() : nullptr;
}

// A size without a template gives null, and BuildBoard then leaves that level without a marker.
SceneObject* MapManager::TemplateFor(int squares) const {
  switch (squares) {
    case 5:
      return menu5Gameobject;
    case 6:
      return menu6Gameobject;
    case 7:
      return menu7Gameobject;
    case 8:
      return menu8Gameobject;
    case 9:
      return menu9Gameobject;
    default:
      return nullptr;
  }
}

// The range check lets callers pass a stored level unchecked: an index without a marker gives
// null, which they treat as nothing to do.
SceneObject* MapManager::Marker(int level) const {
  if (level < 0 || level >= static_cast<int>(menuArray.size())) return nullptr;
  return menuArray[level];
}

void MapManager::Start() {
  BuildBoard();
  menuArray = scene().FindAllWithTag(kMarkerTag);
  PreferencesStore& prefs = game().prefs;
  const int current = prefs.GetInt(PrefKeys::kCurrentMission);
  if (const int won = prefs.GetInt(PrefKeys::kMissionUnlockedNew); won != 0) {
    UnlockLevel(won);
    prefs.SetInt(PrefKeys::kMissionUnlockedNew, 0);
  }
  CheckUnlocked(current);
  ShowResults();
  MoveCameraTo(current);
  GrowStulpas(current);
  ShowCompleted(IsWon(current));
}

void MapManager::BuildBoard() {
  MenuManager* manager = Manager();
  if (!manager) return;
  // lvlCount of 100 gives a side of 10, which also matches the factor 10 in the level index below.
  const int n = lvlCount / 10;
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      const int level = 10 * i + j;
      if (level >= kCampaignLevelCount) continue;
      SceneObject* original = TemplateFor(manager->GetLvlSquares(level));
      if (!original) continue;
      // Columns run along x and rows along z: level index 37 is row 3, column 7, and stands at x
      // 14, z 6.
      SceneObject& marker = scene().Instantiate(
          *original, {kMarkerSpacing * j, 0, kMarkerSpacing * i}, Quat::Identity());
      marker.SetActive(true);
      // ControlMenu reads the level back out of this name when the marker is tapped, so the prefix
      // must stay the same in both places. The name holds the index, while the label shows index +
      // 1.
      marker.SetName(kMarkerNamePrefix + std::to_string(level));
      marker.SetTag(kMarkerTag);
      if (SceneObject* number = marker.FindChild(kMarkerNumberName))
        if (Text* label = number->Get<Text>()) label->text = std::to_string(level + 1);
      // Multiplying from the left turns the marker about the world's up axis, on top of the
      // rotation it already has.
      marker.SetRotation(Quat::AngleAxis(90, Vec3::Up()) * marker.rotation());
    }
  }
}

bool MapManager::IsActive(int level) const {
  // The stored value works as a count of open levels: 10 opens the indices 0 to 9.
  return level < game().prefs.GetInt(PrefKeys::kMissionMax);
}

bool MapManager::IsWon(int level) const {
  return game().prefs.GetInt(PrefKeys::MissionCompletedKey(level)) == 1;
}

std::string_view MapManager::UnselectedState(int level) const {
  if (!IsActive(level)) return "inactive";
  return IsWon(level) ? "completed" : "notcompleted";
}

void MapManager::CheckUnlocked(int level) {
  // Paints the whole board first and the selected marker afterwards; the other way round the loop
  // would paint over the selection.
  for (int l = 0; l < lvlCount; ++l) SetStulpuMaterial(l, UnselectedState(l));
  SetStulpuMaterial(level, "selected");
  ShowLevelStats(level);
}

void MapManager::ShowLevelStats(int level) {
  MenuManager* manager = Manager();
  if (!manager || level < 0 || level >= kCampaignLevelCount) return;
  const int squares = manager->GetLvlSquares(level);
  const int difficulty = manager->GetLvlDifficulty(level);
  SetImageEnabled(difficultyImage, true);
  SetTextEnabled(squaresSizeValueText, true);
  SetLabel(squaresSizeValueText, std::to_string(squares) + "X" + std::to_string(squares));
  SetTextEnabled(levelNoValueText, true);
  SetLabel(levelNoValueText, std::to_string(level + 1));
  // Options 1 to 5 map to positions 0 to 4; a value outside them leaves the former sprite in
  // place.
  if (difficulty >= 1 && difficulty <= static_cast<int>(difficultySprites.size()))
    if (Image* image = difficultyImage ? difficultyImage->Get<Image>() : nullptr)
      image->sprite = difficultySprites[difficulty - 1];
}

void MapManager::HideDifficulty() {
  SetImageEnabled(difficultyImage, false);
  SetTextEnabled(squaresSizeValueText, false);
}

void MapManager::SetCurrent(int level) {
  ShowLevelStats(level);
  PreferencesStore& prefs = game().prefs;
  // Read before the key is overwritten below, since the old marker still has to lose its colours
  // and sink.
  const int previous = prefs.GetInt(PrefKeys::kCurrentMission);
  // Done before the new marker is painted, so that selecting the current level again ends with the
  // selected look and not with the unselected one.
  HideBox(previous);
  prefs.SetInt(PrefKeys::kCurrentMission, level);
  MoveCameraTo(level);
  SetStulpuMaterial(level, "selected");
  // Selecting the same level again must not set both flags on its columns, or they would rise and
  // then sink while still selected.
  if (level != previous) {
    GrowStulpas(level);
    MazintiStulpas(previous);
  }
  ShowCompleted(IsWon(level));
}

void MapManager::HideBox(int level) { SetStulpuMaterial(level, UnselectedState(level)); }

void MapManager::SetStulpuMaterial(int level, std::string_view state) {
  struct Pair {
    const Material* column;
    const Material* border;
  };
  Pair pair;
  if (state == "completed") {
    pair = {completedMat, completedBorderMat};
  } else if (state == "notcompleted") {
    pair = {notCompletedMap, notCompletedBorderMap};
  } else if (state == "inactive") {
    pair = {inactiveMat, inactiveBorderMat};
  } else if (state == "selected") {
    pair = {selectedMat, selectedBorderMat};
  } else {
    return;
  }
  // Looked up after the state is known, so an unknown state name leaves the marker untouched.
  SceneObject* marker = Marker(level);
  if (!marker) return;
  // Goes through the direct children alone; those tagged as columns get the column material, other
  // meshes the border material, and children without a mesh are skipped.
  for (SceneObject* child : marker->children()) {
    auto* renderer = child->Get<MeshRenderer>();
    if (!renderer) continue;
    renderer->material = child->tag() == kColumnTag ? pair.column : pair.border;
  }
}

// Sets the flags and returns; the columns rise over the following frames in MapCube::Update.
void MapManager::GrowStulpas(int level) {
  if (SceneObject* marker = Marker(level))
    for (SceneObject* child : marker->children())
      if (auto* cube = child->Get<MapCube>()) cube->SetIncrease();
}

void MapManager::MazintiStulpas(int level) {
  if (SceneObject* marker = Marker(level))
    for (SceneObject* child : marker->children())
      if (auto* cube = child->Get<MapCube>()) cube->SetDecrease();
}

void MapManager::UnlockLevel(int won) { UnlockAfterWin(game().prefs, won); }

void MapManager::DisableAllMapButtons() {
  // The button names count from 1, and a missing button is passed over.
  for (int n = 1; n <= kMapButtonCount; ++n) {
    SceneObject* element = scene().Find("ButtonMap_" + std::to_string(n));
    if (Button* button = element ? element->Get<Button>() : nullptr) button->interactable = false;
  }
  HideDifficulty();
}

void MapManager::ShowCompleted(bool won) {
  SetImageEnabled(completedTintImage, won);
  SetTextEnabled(completedText, won);
}

void MapManager::ShowResults() {
  const LevelResults* results = game().services.levelResults.get();
  for (int level = 0; level < static_cast<int>(menuArray.size()); ++level) {
    SceneObject* row = menuArray[level] ? menuArray[level]->FindChild(kMarkerStarsName) : nullptr;
    if (row) StarRow::Show(*row, kMarkerStarStem, results ? results->Stars(level) : 0);
  }
  const int total = results ? results->Total() : 0;
  UiAccess::SetText(
      scene(), kStarTotalLabel,
      std::to_string(total) + "/" + std::to_string(StarRow::kStars * kCampaignLevelCount));
}

// Without a marker or a ControlMenu the camera keeps its target. The offset from marker to camera
// is added in SetCameraPos, so the plain marker position is passed.
void MapManager::MoveCameraTo(int level) {
  SceneObject* marker = Marker(level);
  SceneObject* internal = scene().FindWithTag("Internal");
  ControlMenu* control = internal ? internal->Get<ControlMenu>() : nullptr;
  if (!marker || !control) return;
  const Vec3 at = marker->position();
  control->SetCameraPos(at.x, at.y, at.z);
}

}  // namespace mf
