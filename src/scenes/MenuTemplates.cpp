#include "scenes/MenuTemplates.h"

#include <array>
#include <string>

#include "menu/MapCube.h"
#include "menu/MapManager.h"
#include "platform/Blink.h"
#include "platform/Dreifuoti.h"
#include "platform/Physics.h"
#include "platform/Renderers.h"
#include "platform/Scene.h"
#include "platform/UiElements.h"
#include "scenes/ShapePieces.h"
#include "ui/StarRow.h"

namespace mf {

namespace {

constexpr float kBaseSize = 1.7f;
constexpr float kBaseHeight = 0.1f;
constexpr float kColumnWidth = 0.32f;
constexpr float kColumnGrowth = 4;  // MapCube::maxScale

// Column spots on a 3 x 3 grid inside the base, in the order they are filled.
constexpr std::array<Vec2, 9> kColumnSpots = {{
    {0, 0},
    {-0.5f, -0.5f},
    {0.5f, 0.5f},
    {-0.5f, 0.5f},
    {0.5f, -0.5f},
    {0, -0.5f},
    {0, 0.5f},
    {-0.5f, 0},
    {0.5f, 0},
}};

void AddWindowLights(Scene& scene, SceneObject& tower, float height, const Material* light) {
  // Lights on the face towards the board's camera (-z) and on the side faces, every other floor.
  int n = 0;
  // The topmost row stays more than 0.4 below the roof line. A tower of height 5 has rows at 0.8,
  // 1.7, 2.6, 3.5 and 4.4, as the next, 5.3, is not below 4.6; with two lamps a row that makes 10.
  for (int floor = 0; 0.8f + 0.9f * float(floor) < height - 0.4f; ++floor) {
    float y = 0.8f + 0.9f * float(floor);
    for (float x : {-0.35f, 0.35f}) {
      // The tower's body is 1.5 deep, so its face is at z = -0.75. A lamp 0.04 thick centred at
      // -0.76 is sunk 0.01 into the wall and stands out 0.03, which keeps the two surfaces apart.
      SceneObject& lamp = AddShape(scene, &tower, "WindowLight" + std::to_string(n++),
                                   MeshShape::Box, light, {x, y, -0.76f}, {0.28f, 0.35f, 0.04f});
      lamp.Add<Blink>();
    }
  }
}

}  // namespace

// The map keeps the addresses of these materials, so they have to stay in place in the scene's
// library for as long as the map uses them.
void DefineMarkerMaterials(Scene& scene, MapManager& map) {
  MaterialLibrary& m = scene.materials;
  map.selectedMat = &m.Define("MarkerSelected", {1.0f, 0.62f, 0.12f}, {0.6f, 0.3f, 0.0f, 1});
  map.selectedBorderMat =
      &m.Define("MarkerSelectedBorder", {1.0f, 0.88f, 0.35f}, {0.3f, 0.25f, 0.05f, 1});
  map.notCompletedMap = &m.Define("MarkerOpen", {0.35f, 0.62f, 0.92f});
  map.notCompletedBorderMap = &m.Define("MarkerOpenBorder", {0.42f, 0.5f, 0.6f});
  map.completedMat = &m.Define("MarkerWon", {0.4f, 0.92f, 0.45f});
  map.completedBorderMat = &m.Define("MarkerWonBorder", {0.2f, 0.55f, 0.28f});
  map.inactiveMat = &m.Define("MarkerLocked", {0.22f, 0.22f, 0.24f});
  map.inactiveBorderMat = &m.Define("MarkerLockedBorder", {0.15f, 0.15f, 0.17f});
}

SceneObject& MakeMarkerTemplate(Scene& scene, int squares) {
  SceneObject& marker = scene.Create("MapMarker" + std::to_string(squares));
  auto& collider = marker.Add<Collider>();
  collider.center = {0, 0.3f, 0};
  collider.size = {kBaseSize, 0.6f, kBaseSize};

  AddShape(scene, &marker, "Base", MeshShape::Box, nullptr, {0, 0, 0},
           {kBaseSize, kBaseHeight, kBaseSize});
  const float edge = kBaseSize / 2;
  const float rim = 0.08f;
  AddShape(scene, &marker, "BorderNorth", MeshShape::Box, nullptr, {0, 0.06f, edge},
           {kBaseSize, 0.12f, rim});
  AddShape(scene, &marker, "BorderSouth", MeshShape::Box, nullptr, {0, 0.06f, -edge},
           {kBaseSize, 0.12f, rim});
  AddShape(scene, &marker, "BorderEast", MeshShape::Box, nullptr, {edge, 0.06f, 0},
           {rim, 0.12f, kBaseSize});
  AddShape(scene, &marker, "BorderWest", MeshShape::Box, nullptr, {-edge, 0.06f, 0},
           {rim, 0.12f, kBaseSize});

  // Columns stand on their own z axis (turned up), so the z scale is their height; the half
  // below the plate is hidden, so a growing column rises out of it.
  const int columns = squares - 2;
  for (int k = 0; k < columns; ++k) {
    const Vec2 spot = kColumnSpots[k];
    const float height = 0.3f + 0.1f * static_cast<float>(k % 3);
    SceneObject& column =
        AddShape(scene, &marker, "Column" + std::to_string(k + 1), MeshShape::Box, nullptr,
                 {spot.x, kBaseHeight / 2, spot.y}, {kColumnWidth, kColumnWidth, height});
    column.localRotation = Quat::Euler({-90, 0, 0});
    column.SetTag("stulpas");
    column.Add<MapCube>().maxScale = kColumnGrowth;
  }
  // The level number floats over the marker, as a display that follows it on the screen.
  SceneObject& number = scene.Create(MapManager::kMarkerNumberName, &marker);
  number.localPosition = {0, 0.9f, 0};
  number.Add<Canvas>();
  number.Add<RectTransform>().size = {90, 44};
  auto& label = number.Add<Text>();
  label.fontSize = 34;
  label.wrap = false;
  // Under it, the level's best result once it is won.
  SceneObject& stars = scene.Create(MapManager::kMarkerStarsName, &marker);
  stars.localPosition = {0, 0.9f, 0};
  stars.Add<Canvas>();
  stars.Add<RectTransform>().size = {120, 40};
  StarRow::Build(scene, stars, MapManager::kMarkerStarStem, {0, 40}, 34);
  marker.SetActive(false);
  return marker;
}

void BuildMenuDecorations(Scene& scene) {
  MaterialLibrary& m = scene.materials;
  const Material* ground = &m.Define("MenuGround", {0.16f, 0.2f, 0.17f});
  const Material* concrete = &m.Define("MenuTower", {0.3f, 0.32f, 0.36f});
  const Material* light = &m.Define("MenuWindowLight", {1.0f, 0.86f, 0.45f}, {1.0f, 0.8f, 0.35f, 1},
                                    WindowPattern::Lit);
  const Material* blimpSkin = &m.Define("MenuBlimp", {0.72f, 0.74f, 0.78f});
  const Material* beacon = &m.Define("MenuBeacon", {1.0f, 0.2f, 0.15f}, {1.0f, 0.15f, 0.1f, 1});

  // The ground lies at -0.06, just under the underside of a base plate at height 0 (-0.05), so the
  // two surfaces do not coincide.
  AddShape(scene, nullptr, "MenuGround", MeshShape::Plane, ground, {9, -0.06f, 9}, {70, 1, 70});

  // Skyscrapers along both sides of the board and behind it: (x, z, height).
  constexpr std::array<Vec3, 10> kTowers = {{
      {-3.5f, 1, 5},
      {-3.2f, 6, 7},
      {-3.8f, 12, 4.5f},
      {-3.4f, 17, 6},
      {21.5f, 2, 6.5f},
      {21.8f, 8, 4},
      {21.2f, 13, 7.5f},
      {21.6f, 18, 5},
      {4, 22, 8},
      {13, 22.5f, 6},
  }};
  int n = 0;
  // The fields of `t` are not its axes: y holds the z position and z the height. The first entry
  // stands at (-3.5, 0, 1); its body is centred at 2.5 and so runs from 0 to 5, and the roof slab
  // covers 5 to 5.2. The tower object itself stays unscaled, so its parts and lamps can be given
  // in world units.
  for (Vec3 t : kTowers) {
    SceneObject& tower = scene.Create("MenuSkyscraper" + std::to_string(n++));
    tower.localPosition = {t.x, 0, t.y};
    AddShape(scene, &tower, "Body", MeshShape::Box, concrete, {0, t.z / 2, 0}, {1.5f, t.z, 1.5f});
    AddShape(scene, &tower, "Roof", MeshShape::Box, concrete, {0, t.z + 0.1f, 0},
             {1.1f, 0.2f, 1.1f});
    AddWindowLights(scene, tower, t.z, light);
  }

  // A blimp drifting over the far end of the board, with a flickering beacon, and two balloons.
  SceneObject& blimp = AddShape(scene, nullptr, "MenuBlimp", MeshShape::Sphere, blimpSkin,
                                {9, 6, 20}, {4, 1.2f, 1.2f});
  blimp.Add<Dreifuoti>();
  // The blimp is scaled, and its child is scaled with it. The uneven numbers undo that: 0.06 x 4
  // and 0.2 x 1.2 are both 0.24, which makes the beacon round, and it hangs 0.55 x 1.2 = 0.66
  // below the centre.
  AddShape(scene, &blimp, "MenuBlimpBeacon", MeshShape::Sphere, beacon, {0, -0.55f, 0},
           {0.06f, 0.2f, 0.2f})
      .Add<Blink>();
  auto& sideways = AddShape(scene, nullptr, "MenuBalloonWest", MeshShape::Sphere, beacon,
                            {-2, 4.5f, 9}, {0.7f, 0.9f, 0.7f})
                       .Add<Dreifuoti>();
  sideways.dreifavimoKryptis = "z";
  auto& slow = AddShape(scene, nullptr, "MenuBalloonEast", MeshShape::Sphere, blimpSkin,
                        {20, 5, 10}, {0.8f, 1, 0.8f})
                   .Add<Dreifuoti>();
  slow.dreifavimoGreitis = 2;
  slow.dreifavimoDiapazonas = 120;
}

}  // namespace mf
