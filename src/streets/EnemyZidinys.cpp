/*
 * Moves a horde as a small state machine driven by Update, with its state spread over flags such
 * as leavingBuilding, isMovingToBuilding, attackingBarricades and waitingForTarget. StartZidinys
 * must run first, since it picks the grid, the target and the first point. After that Update walks
 * to nextPoint, and reaching it picks the next one. CheckBarricades runs before each step and can
 * redirect the walk, resume it or change the target. Arrive and DestroyZidinys both end the walk
 * by setting destroyed and taking the horde out of the street counts.
 */
#include "streets/EnemyZidinys.h"

#include <algorithm>

#include "city/Building.h"
#include "city/CityManager.h"
#include "platform/Game.h"
#include "platform/Physics.h"
#include "platform/Renderers.h"
#include "streets/TowerGun.h"

namespace mf {

namespace {

// Compared with a squared distance, so a horde must be within 0.00001 units of a point to stand on
// it.
constexpr float kReachedSquared = 1e-10f;
constexpr float kArrivalDistance = 10;
constexpr const char* kTowerTags[] = {"tower", "tower_flames", "tower_plazma"};

}  // namespace

void EnemyZidinys::Awake() {
  zombieAnimTransform = &gameObject();
  meshRenderer = gameObject().GetInChildren<MeshRenderer>();
  zidinysAnim = gameObject().GetInChildren<Animator>();
  zidinysParticle = gameObject().GetInChildren<ParticleEffect>();
}

// Works before StartZidinys has filled cityManager too, by looking the manager up. The scene must
// then hold an object tagged Internal that carries a CityManager, as neither result is tested for
// null.
CityManager& EnemyZidinys::City() const {
  if (cityManager) return *cityManager;
  return *scene().FindWithTag("Internal")->Get<CityManager>();
}

// Ground points keep world x and z, so the y of a Vec2 here is the z of a Vec3.
Vec2 EnemyZidinys::GroundPosition() const {
  Vec3 p = gameObject().position();
  return {p.x, p.z};
}

// Height counts in the distance. Update passes the horde's own height, which cancels out, while
// the Is...Reached tests pass 0, so those succeed only for a horde walking at ground height 0.
bool EnemyZidinys::StandsOn(Vec2 point, float height) const {
  Vec3 d = gameObject().position() - Vec3{point.x, height, point.y};
  return Dot(d, d) < kReachedSquared;
}

// ---- Setting off and targets ----

void EnemyZidinys::StartZidinys(int unitCount, Vec2 entryPointCurrent, Vec2 entryPointTarget,
                                Vec2 buildingPosTarget, const std::string& building,
                                const std::string& tag, SceneObject& source, float zombieHealth) {
  started = true;
  cityManager = scene().FindWithTag("Internal")->Get<CityManager>();
  CityManager& city = *cityManager;
  const StreetGrid* grids[] = {&city.pathPoints, &city.pathPoints1, &city.pathPoints2,
                               &city.pathPoints3, &city.pathPoints4};
  // The cast drops the fraction, so the draw gives 1 to 5 and k gives 0 to 4: 3.7 becomes 3, then
  // index 2.
  int k = std::clamp(int(game().random.Range(1.0f, 5.9f)) - 1, 0, 4);
  allPathPoints = *grids[k];
  // For the first leg these are the indices of the source's square, not of an intersection;
  // GetClosestPointLeavingBuilding turns them into one once the entry point is reached.
  nextPointLineCol = city.GetBuildingEntryPoint(entryPointCurrent);
  nextPoint = entryPointCurrent;
  sendCount = unitCount;
  health = zombieHealth;
  isMoving = true;
  leavingBuilding = true;
  buildingSource = ObjectRef(source);
  SetZidinysFinalPoint(entryPointTarget, buildingPosTarget, building, tag);
  squaresSize = city.squaresSize;
  // Needs allPathPoints, nextPoint, finalPoint and squaresSize, so it comes after all of them are
  // set; with an old squaresSize, OnGrid could reject valid intersections.
  GetClosestPreEntryPointBuilding();
  // The template is kept out of reach of the towers; its copy can be shot from now on.
  if (auto* collider = gameObject().Get<Collider>()) collider->enabled = true;
  if (zidinysAnim) zidinysAnim->SetBool("walk", true);
  FaceNextPoint();
}

void EnemyZidinys::SetZidinysFinalPoint(Vec2 entryPointTarget, Vec2 buildingPos,
                                        const std::string& building, const std::string& tag) {
  finalPoint = entryPointTarget;
  finalPointBuilding = buildingPos;
  buildingTarget = building;
  buildingTargetTag = tag;
  SceneObject* object = scene().Find(building);
  // Stays null when no such object or Building exists; CheckBarricades then does nothing.
  buildingTargetBuilding = object ? object->Get<Building>() : nullptr;
}

bool EnemyZidinys::SetTargetByName(const std::string& name) {
  SceneObject* object = scene().Find(name);
  Building* building = object ? object->Get<Building>() : nullptr;
  // Failing here leaves the former target fields untouched, so the caller decides what becomes of
  // them.
  if (!building) return false;
  Vec3 p = object->position();
  SetZidinysFinalPoint(building->buildingEntryPoint, {p.x, p.z}, name, object->tag());
  return true;
}

// ---- Choosing the next point ----

EnemyZidinys::Candidate EnemyZidinys::Nearest(const std::vector<Candidate>& candidates,
                                              Vec2 to) const {
  // The candidates must not be empty, because min_element would return end() and be dereferenced;
  // callers test for that first. The exact comparison below works because least is a copy of one
  // of the distances.
  std::vector<float> distances;
  distances.reserve(candidates.size());
  for (Candidate c : candidates) distances.push_back(Distance(allPathPoints[c.i][c.j], to));
  float least = *std::min_element(distances.begin(), distances.end());
  Candidate chosen = candidates.front();
  for (size_t k = 0; k < candidates.size(); ++k)
    if (distances[k] == least) chosen = candidates[k];
  return chosen;
}

void EnemyZidinys::GoTo(Candidate c) {
  nextPoint = allPathPoints[c.i][c.j];
  nextPointLineCol = {float(c.i), float(c.j)};
}

// The row index is checked before allPathPoints[c.i] is read, so the order of the conditions
// matters. squaresSize itself is allowed: with 4, indices 0 to 4 pass if the grid has them.
std::vector<EnemyZidinys::Candidate> EnemyZidinys::OnGrid(
    std::initializer_list<Candidate> candidates) const {
  std::vector<Candidate> kept;
  for (Candidate c : candidates)
    if (c.i >= 0 && c.i <= squaresSize && c.i < int(allPathPoints.size()) && c.j >= 0 &&
        c.j <= squaresSize && c.j < int(allPathPoints[c.i].size()))
      kept.push_back(c);
  return kept;
}

void EnemyZidinys::GetClosestPointLeavingBuilding() {
  int i = int(nextPointLineCol.x), j = int(nextPointLineCol.y);
  // Leaving square (2, 3), the choice is between intersections (2, 4) and (3, 4).
  auto candidates = OnGrid({{i, j + 1}, {i + 1, j + 1}});
  if (!candidates.empty()) GoTo(Nearest(candidates, finalPoint));
}

// A greedy step by straight-line distance: from (2, 2) it compares (1, 2), (3, 2), (2, 1) and (2,
// 3). The current intersection is not a candidate, so the horde moves on even when it is already
// the nearest.
void EnemyZidinys::GetClosestPoint() {
  int i = int(nextPointLineCol.x), j = int(nextPointLineCol.y);
  auto candidates = OnGrid({{i - 1, j}, {i + 1, j}, {i, j - 1}, {i, j + 1}});
  if (!candidates.empty()) GoTo(Nearest(candidates, finalPoint));
}

void EnemyZidinys::GetClosestPreEntryPointBuilding() {
  Vec2 square = City().GetBuildingEntryPoint(finalPoint);
  int i = int(square.x), j = int(square.y);
  auto candidates = OnGrid({{i, j + 1}, {i + 1, j + 1}});
  if (candidates.empty()) return;
  // Of the two intersections beside the target's entry point, takes the one nearest to where the
  // horde is now heading, so it turns in from its own side.
  Candidate c = Nearest(candidates, nextPoint);
  preEntryBuildingPoint = allPathPoints[c.i][c.j];
}

bool EnemyZidinys::IsPreEntryReached() const { return StandsOn(preEntryBuildingPoint, 0); }
bool EnemyZidinys::IsEntryReached() const { return StandsOn(finalPoint, 0); }
bool EnemyZidinys::IsBarricadesReached() const { return StandsOn(barricadesPoint, 0); }

// ---- Walking ----

void EnemyZidinys::Update() {
  if (destroyed || pauseGame) return;
  if (waitingForTarget) {
    if (game().clock.now >= retargetTime) AskForTarget();
    return;
  }
  // Runs even while isMoving is false, because an attacking horde stands still and this call is
  // what sets it walking once the barricade falls.
  if (started && !buildingTarget.empty()) CheckBarricades();
  if (!isMoving) return;
  MoveZidinys();
  float height = gameObject().position().y;
  if (leavingBuilding) {
    if (!StandsOn(nextPoint, height)) return;
    leavingBuilding = false;
    GetClosestPointLeavingBuilding();
    FaceNextPoint();
  } else if (isMovingToBuilding) {
    // The last leg ends within 10 units of the building's position, so the horde need not stand on
    // it exactly.
    if (Distance(GroundPosition(), finalPointBuilding) < kArrivalDistance) Arrive();
  } else if (StandsOn(nextPoint, height)) {
    leavingBuilding = false;
    ArriveOnStreet();
  } else if (StandsOn(finalPoint, height)) {
    isMovingToBuilding = true;
    nextPoint = finalPointBuilding;
    FaceNextPoint();
  }
}

void EnemyZidinys::MoveZidinys() {
  Vec3 here = gameObject().position();
  // Keeps the horde's own height, so the step is purely horizontal; at speed 4 and a frame of 0.02
  // seconds it covers at most 0.08 units.
  Vec3 target{nextPoint.x, here.y, nextPoint.y};
  gameObject().SetPosition(MoveTowards(here, target, movementSpeed * game().clock.deltaTime));
}

// The horde stands on the point it walked to: turn in, go in, attack, or walk on.
void EnemyZidinys::ArriveOnStreet() {
  if (IsPreEntryReached()) {
    // A horde with a reserved attack point goes straight there from the intersection and skips the
    // entry point.
    nextPoint = baricadesSetup ? barricadesPoint : finalPoint;
    FaceNextPoint();
  } else if (IsEntryReached()) {
    nextPoint = finalPointBuilding;
    isMovingToBuilding = true;
    FaceNextPoint();
  } else if (IsBarricadesReached() && !HoldsBarricadePoint()) {
    // The barricade fell (or was raised anew) on the way: the reservation is void, walk in.
    baricadesSetup = false;
    nextPoint = finalPointBuilding;
    isMovingToBuilding = true;
    FaceNextPoint();
  } else if (IsBarricadesReached()) {
    Face({0, 0, -1});
    if (zidinysAnim) {
      zidinysAnim->SetBool("attack", true);
      zidinysAnim->SetBool("walk", false);
    }
    attackingBarricades = true;
    if (buildingTargetBuilding) buildingTargetBuilding->SetBaricadeAttackingState(barricadesPoint);
    isMoving = false;
  } else {
    GetClosestPoint();
    FaceNextPoint();
  }
}

void EnemyZidinys::Face(Vec3 direction) {
  // A zero direction has no heading to look along, so a horde already on its next point keeps its
  // rotation.
  if (zombieAnimTransform && (direction.x != 0 || direction.z != 0))
    zombieAnimTransform->SetRotation(Quat::LookRotation(direction));
}

void EnemyZidinys::FaceNextPoint() {
  Vec3 model = gameObject().position();
  Face({nextPoint.x - model.x, 0, nextPoint.y - model.z});
}

// ---- Barricades and changing target ----

void EnemyZidinys::CheckBarricades() {
  Building* target = buildingTargetBuilding;
  if (!target) return;
  if (baricadesSetup) {
    // Just an attacking horde reacts here. One still walking to its reserved point finds out on
    // reaching it, in ArriveOnStreet.
    if (attackingBarricades && !isMovingToBuilding && !target->hasBaricade) {
      nextPoint = finalPointBuilding;
      isMoving = true;
      isMovingToBuilding = true;
      if (zidinysAnim) {
        zidinysAnim->SetBool("attack", false);
        zidinysAnim->SetBool("walk", true);
      }
      FaceNextPoint();
    }
    return;
  }
  if (!target->hasBaricade) return;
  if (target->IsHasFreeBaricades()) {
    barricadesPoint = target->GetRandomFreeBaricade();
    // Stored with the point so that HoldsBarricadePoint can tell this barricade from a later one.
    barricadeEra = target->barricadeEra;
    baricadesSetup = true;
    // A horde already walking in turns back to the barricade. Clearing the flag makes Update treat
    // the attack point as a street point, which leads to ArriveOnStreet.
    if (isMovingToBuilding) {
      isMovingToBuilding = false;
      nextPoint = barricadesPoint;
      FaceNextPoint();
    }
    return;
  }
  Retarget(buildingTarget);
}

void EnemyZidinys::CleanBuildings(const std::string& name) {
  if (destroyed || buildingTarget != name) return;
  Retarget(name);
}

bool EnemyZidinys::HoldsBarricadePoint() const {
  const Building* target = buildingTargetBuilding;
  // A standing barricade is not enough: if the point was reserved at era 2 and the target is now
  // at 3, the reservation belongs to a barricade that is gone.
  return baricadesSetup && target && target->hasBaricade && target->barricadeEra == barricadeEra;
}

void EnemyZidinys::ReleaseBarricadePoint() {
  // Must come before the flags are cleared, since HoldsBarricadePoint reads baricadesSetup. A void
  // reservation is not freed, as the same point may now be held by another horde.
  if (HoldsBarricadePoint()) buildingTargetBuilding->FreeBaricade(barricadesPoint);
  baricadesSetup = attackingBarricades = false;
}

void EnemyZidinys::Retarget(const std::string& exclude) {
  // Comes first, while buildingTargetBuilding still points to the building whose point is given
  // back.
  ReleaseBarricadePoint();
  // exclude may refer to buildingTarget itself, as in the call from CheckBarricades, so it is used
  // before SetTargetByName overwrites that string.
  std::string name = City().GetFirstAliveBuilding(exclude);
  isMoving = true;
  // Reads finalPoint as the old target's entry point, so it has to run before the new target is
  // set.
  LeaveLastLeg();
  baricadesSetup = false;
  if (!SetTargetByName(name)) {
    WaitForTarget();
    return;
  }
  GetClosestPreEntryPointBuilding();
}

// A horde on its way from the entry point into the building it gives up walks back out to that
// entry point and sets off from there as from its source, so that it reaches its new target.
void EnemyZidinys::LeaveLastLeg() {
  if (!isMovingToBuilding) return;
  isMovingToBuilding = false;
  leavingBuilding = true;
  nextPoint = finalPoint;
  // Gives the square's indices, as in StartZidinys, because leavingBuilding sends the horde
  // through GetClosestPointLeavingBuilding next.
  nextPointLineCol = City().GetBuildingEntryPoint(finalPoint);
  FaceNextPoint();
}

void EnemyZidinys::WaitForTarget() {
  // With the name and pointer cleared, nothing here still refers to the abandoned building.
  // nextPoint is kept, so AskForTarget can resume the walk from it.
  buildingTarget.clear();
  buildingTargetTag.clear();
  buildingTargetBuilding = nullptr;
  waitingForTarget = true;
  isMoving = false;
  retargetTime = game().clock.now + retargetInterval;
  if (zidinysAnim) zidinysAnim->SetBool("walk", false);
}

void EnemyZidinys::AskForTarget() {
  if (!SetTargetByName(City().GetFirstAliveBuilding(""))) {
    retargetTime = game().clock.now + retargetInterval;
    return;
  }
  waitingForTarget = false;
  isMoving = true;
  GetClosestPreEntryPointBuilding();
  if (zidinysAnim) zidinysAnim->SetBool("walk", true);
  FaceNextPoint();
}

// ---- The end of the walk ----

void EnemyZidinys::Arrive() {
  // Set first so that a later DestroyZidinys returns at once and the horde is not taken off the
  // street counts twice. Unlike there, CountUnits(-1) is not called, because the zombie lives on
  // in the building.
  destroyed = true;
  isMovingToBuilding = false;
  City().AddUnitsToBuilding(buildingTargetTag, buildingTarget, "zombie", health);
  game().device.PlaySound("groan");  // a zombie breaks in
  EndInStreets();
  scene().Destroy(gameObject());
}

void EnemyZidinys::DestroyZidinys() {
  if (destroyed) return;
  ReleaseBarricadePoint();
  destroyed = true;
  if (meshRenderer) meshRenderer->enabled = false;
  if (zidinysParticle) zidinysParticle->Play();
  isMovingToBuilding = false;
  EndInStreets();
  City().CountUnits(-1);
  // The delay leaves the object in the scene while the particle effect plays with the model
  // hidden; destroyed keeps Update idle meanwhile.
  scene().Destroy(gameObject(), 2);
}

// The horde leaves the streets: its source and the city stop counting it, the towers forget it.
void EnemyZidinys::EndInStreets() {
  // The source is resolved afresh because it may be gone by now; its own count is then skipped,
  // but the city's still drops by one.
  if (SceneObject* source = buildingSource.Resolve(scene()))
    if (Building* b = source->Get<Building>()) b->sentZombies -= 1;
  City().zombiesNotInBuildingCount -= 1;
  RemoveEnemyFromTowers();
}

void EnemyZidinys::RemoveEnemyFromTowers() {
  for (const char* tag : kTowerTags)
    scene().ForEachWithTag(tag, [&](SceneObject& o) {
      if (auto* tower = o.Get<TowerGun>()) tower->RemoveZidinys(gameObject());
    });
}

}  // namespace mf
