#pragma once
// The campaign map: a 10 x 10 board of level markers, one per level index, each a copy of the
// marker template for its level's grid size. It colours every marker by its state (locked, open,
// won, selected), fills the level panel with the selected level's grid size, difficulty and
// number, unlocks ten more levels after a win of the highest open level, and moves the selection
// when the player taps an open marker (the tap itself is read by ControlMenu). Each marker's
// columns (children tagged "stulpas", with a MapCube) rise while it is selected. Lives on the
// menu's "Internal" object; the scene gives it its templates, materials and panel elements.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"

namespace mf {

struct Material;
class MenuManager;
class SceneObject;

class MapManager final : public ComponentOf<MapManager> {
 public:
  static constexpr float kMarkerSpacing = 2;  // world units between neighbouring markers
  static constexpr const char* kMarkerNumberName =
      "MarkerNumber";  // the level number over a marker
  // Each won level's best result floats under its number as a row of stars (StarRow); the menu's
  // star total beside the resources counts them all, out of three a level.
  static constexpr const char* kMarkerStarsName = "MarkerStars";
  static constexpr const char* kMarkerStarStem = "MarkerStar";
  static constexpr const char* kStarTotalLabel = "StarTotalText";

  int lvlCount = 100;

  // Marker templates for grid sizes 5 to 9.
  SceneObject* menu5Gameobject = nullptr;
  SceneObject* menu6Gameobject = nullptr;
  SceneObject* menu7Gameobject = nullptr;
  SceneObject* menu8Gameobject = nullptr;
  SceneObject* menu9Gameobject = nullptr;

  // The level markers by level index, filled at scene start.
  std::vector<SceneObject*> menuArray;

  // Column and border materials of the four states.
  const Material* selectedMat = nullptr;
  const Material* selectedBorderMat = nullptr;
  const Material* notCompletedMap = nullptr;
  const Material* notCompletedBorderMap = nullptr;
  const Material* completedMat = nullptr;
  const Material* completedBorderMat = nullptr;
  const Material* inactiveMat = nullptr;
  const Material* inactiveBorderMat = nullptr;

  // The level panel.
  SceneObject* difficultyImage = nullptr;
  std::array<std::string, 5> difficultySprites{};  // sprite per difficulty option 1 to 5
  SceneObject* squaresSizeValueText = nullptr;
  SceneObject* levelNoValueText = nullptr;
  SceneObject* completedTintImage = nullptr;
  SceneObject* completedText = nullptr;

  void Start() override;

  void CheckUnlocked(int level);
  void ShowLevelStats(int level);
  void HideDifficulty();
  void SetCurrent(int level);
  void HideBox(int level);
  // State "completed", "notcompleted", "inactive" or "selected"; any other name changes nothing.
  void SetStulpuMaterial(int level, std::string_view state);
  bool IsActive(int level) const;
  bool IsWon(int level) const;
  void GrowStulpas(int level);
  void MazintiStulpas(int level);
  // After a win of level `won`: opens ten more levels when it was the highest open one.
  void UnlockLevel(int won);
  // Makes the map buttons "ButtonMap_1" .. "ButtonMap_32" not interactable and hides the panel's
  // difficulty.
  void DisableAllMapButtons();

 private:
  SceneObject* TemplateFor(int squares) const;
  MenuManager* Manager() const;
  void BuildBoard();
  // The state a level's marker has when it is not selected.
  std::string_view UnselectedState(int level) const;
  void ShowCompleted(bool won);
  // The kept results on the markers and the star total.
  void ShowResults();
  void MoveCameraTo(int level);
  SceneObject* Marker(int level) const;
};

}  // namespace mf
