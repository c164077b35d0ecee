#include "scenes/TutorialMarker.h"

#include "platform/Dreifuoti.h"
#include "platform/Physics.h"
#include "platform/Renderers.h"
#include "platform/Scene.h"
#include "scenes/ShapePieces.h"
#include "ui/ControlInput.h"
#include "ui/Tutorial.h"

namespace mf {

namespace {

constexpr Vec3 kOutOfSight{-2000, -1000, -2000};
constexpr float kPlaneSide = 28;  // smaller than a roof, so the building shows round it
constexpr float kMarkerTapHeight = Tutorial::kArrowAbovePlane + 24;  // the arrow's top

}  // namespace

void BuildTutorialMarker(Scene& scene) {
  MaterialLibrary& m = scene.materials;
  // Bright enough to read against lit windows and the dark streets, from the home view in 3D
  // and from straight above in 2D.
  const Material* glow = &m.Define("tutorialMarker", {1.0f, 0.78f, 0.1f}, {1.0f, 0.7f, 0.05f, 1});
  SceneObject& plane = AddShape(scene, nullptr, "Plane", MeshShape::Plane, glow, kOutOfSight,
                                {kPlaneSide, 1, kPlaneSide});
  plane.Get<MeshRenderer>()->castShadows = false;
  plane.Get<MeshRenderer>()->enabled = false;
  // A tap anywhere on the plane or its arrow selects what the marker marks: the box stands from
  // the plane up past the arrow's top (in the plane's space, whose height is not scaled).
  plane.layer = ControlInput::kMarkerLayer;
  auto& tapBox = plane.Add<Collider>();
  tapBox.center = {0, kMarkerTapHeight / 2, 0};
  tapBox.size = {1, kMarkerTapHeight, 1};
  tapBox.enabled = false;

  SceneObject& arrow = scene.Create("arrow");
  arrow.SetPosition(kOutOfSight);
  auto& drift = arrow.Add<Dreifuoti>();
  drift.dreifavimoGreitis = 4;
  drift.dreifavimoDiapazonas = 3;  // about 5 units up and down at 30 frames a second
  // The head points down at the plane; the shaft stands on it.
  SceneObject& head =
      AddShape(scene, &arrow, "ArrowHead", MeshShape::Cone, glow, {0, 0, 0}, {16, 14, 16});
  head.localRotation = Quat::AngleAxis(180, Vec3::Right());
  SceneObject& shaft =
      AddShape(scene, &arrow, "ArrowShaft", MeshShape::Cylinder, glow, {0, 15, 0}, {6, 16, 6});
  for (SceneObject* piece : {&head, &shaft}) {
    piece->Get<MeshRenderer>()->castShadows = false;
    piece->Get<MeshRenderer>()->enabled = false;
  }
}

}  // namespace mf
