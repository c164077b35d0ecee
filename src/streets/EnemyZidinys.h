#pragma once
// One zombie that has left its building and walks the streets to attack another one: a horde.
// It walks from intersection to intersection of one of the city's five street grids, each time to
// the neighbour nearest its target's entry point, turns in at the intersection beside that entry
// point, and then either takes an attack point at the target's barricade and hits it until it
// falls, or walks in and becomes one zombie of the target with the health it has left. Towers
// shoot it; destroying a building kills the hordes near it and turns away those heading for it.
//
// A horde whose turn-away finds no building to attack stands where it is and asks again every
// `retargetInterval` seconds; it keeps counting as a zombie in the streets meanwhile.

#include <initializer_list>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/ObjectRef.h"

namespace mf {

class Building;
class CityManager;
class SceneObject;
struct Animator;
struct MeshRenderer;
struct ParticleEffect;

class EnemyZidinys final : public ComponentOf<EnemyZidinys> {
 public:
  using StreetGrid = std::vector<std::vector<Vec2>>;
  static constexpr const char* kStreetTag = "zidinysGatvej";

  Vec2 finalPoint;          // entry point of the target building
  Vec2 nextPoint;           // the point walked to now
  Vec2 finalPointBuilding;  // ground position of the target building
  float movementSpeed = 4;  // world units per second
  bool isMoving = false;
  bool isMovingToBuilding = false;  // last leg: from the entry point into the building
  StreetGrid allPathPoints;         // the street grid this horde follows
  int sendCount = 0;                // zombies the horde stands for (always 1)
  std::string buildingTarget;       // name of the target building's object; empty while none
  std::string buildingTargetTag;
  ObjectRef buildingSource;  // the building that sent the horde; it may be gone later
  bool pauseGame = false;
  float health = 1;
  SceneObject* zombieAnimTransform = nullptr;  // the animated figure: the horde's own object
  Vec2 nextPointLineCol;         // grid indices of nextPoint (at start: of the source square)
  bool leavingBuilding = false;  // first leg: from the source building to its entry point
  int squaresSize = 0;
  Vec2 preEntryBuildingPoint;  // the intersection beside the target's entry point
  Vec2 barricadesPoint;        // the attack point reserved at the target's barricade
  bool baricadesSetup = false;
  int barricadeEra = 0;  // the target's barricade count when the point was reserved
  bool attackingBarricades = false;
  bool started = false;
  ParticleEffect* zidinysParticle = nullptr;
  MeshRenderer* meshRenderer = nullptr;
  bool destroyed = false;  // died or arrived; does nothing more
  Animator* zidinysAnim = nullptr;
  Building* buildingTargetBuilding = nullptr;
  CityManager* cityManager = nullptr;
  bool waitingForTarget = false;  // no building to attack was found; asks again later
  float retargetInterval = 1;
  float retargetTime = 0;  // when it asks next

  // Finds this copy's own model, effect and animator.
  void Awake() override;
  void Update() override;

  void StartZidinys(int unitCount, Vec2 entryPointCurrent, Vec2 entryPointTarget,
                    Vec2 buildingPosTarget, const std::string& building, const std::string& tag,
                    SceneObject& source, float zombieHealth);
  void SetZidinysFinalPoint(Vec2 entryPointTarget, Vec2 buildingPos, const std::string& building,
                            const std::string& tag);
  void GetClosestPointLeavingBuilding();
  void GetClosestPoint();
  void GetClosestPreEntryPointBuilding();
  bool IsPreEntryReached() const;
  bool IsEntryReached() const;
  bool IsBarricadesReached() const;
  void MoveZidinys();
  void CheckBarricades();
  // Turns the horde to another building if it was heading for the building `name`.
  void CleanBuildings(const std::string& name);
  // Kills the horde; a horde already dead or arrived is left alone.
  void DestroyZidinys();
  void RemoveEnemyFromTowers();
  void PauseZidinys() { pauseGame = true; }
  void ResumeZidinys() { pauseGame = false; }

 private:
  struct Candidate {
    int i, j;
  };
  CityManager& City() const;
  // The candidates that are intersections of the grid, in the order given.
  std::vector<Candidate> OnGrid(std::initializer_list<Candidate> candidates) const;
  Vec2 GroundPosition() const;
  // Standing on a ground point: squared distance below 1e-10, at the given height.
  bool StandsOn(Vec2 point, float height) const;
  // The candidate nearest to `to`; the later one wins on equal distances.
  Candidate Nearest(const std::vector<Candidate>& candidates, Vec2 to) const;
  void GoTo(Candidate c);
  void Face(Vec3 direction);
  void FaceNextPoint();
  void ArriveOnStreet();
  void Arrive();
  void EndInStreets();
  // Gives up the current target for the first living building other than `exclude`.
  void Retarget(const std::string& exclude);
  // True while the attack point this horde reserved is still its own: the target's barricade is
  // the one it was reserved at.
  bool HoldsBarricadePoint() const;
  // Gives the reserved attack point back (when it is still this horde's) and stops attacking.
  void ReleaseBarricadePoint();
  void LeaveLastLeg();
  void WaitForTarget();
  void AskForTarget();
  bool SetTargetByName(const std::string& name);
};

}  // namespace mf
