#pragma once
// A scene owns its objects. It finds them by name, by tag, and all with a tag in creation order;
// copies templates; and removes objects at the end of the frame or after a delay. Lookups skip
// objects that are inactive or already removed.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/Materials.h"
#include "platform/Physics.h"
#include "platform/SceneObject.h"
#include "platform/UiSystem.h"

namespace mf {

class GameContext;

// Scene-wide look settings that the front end reads.
struct RenderSettings {
  bool fog = false;
  Color fogColor{0.55f, 0.6f, 0.65f};
  float fogDensity = 0.002f;
  Color ambient{0.5f, 0.5f, 0.55f};
  Color clearColor{0.2f, 0.22f, 0.25f};
  bool windowPatterns = true;  // building windows marked by pattern as well as by colour
};

class Scene {
 public:
  Scene(GameContext& game, int index);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  int index() const { return index_; }
  GameContext& game() const { return *game_; }

  SceneObject& Create(std::string name, SceneObject* parent = nullptr);
  // A copy of `original` and all its descendants at a world position and rotation. The copy keeps
  // the original's name, tag, layer, active flag and component values; its components are Awake()
  // at once and Start() before their first Update().
  SceneObject& Instantiate(const SceneObject& original, Vec3 position, Quat rotation);
  SceneObject& Instantiate(const SceneObject& original) {
    return Instantiate(original, original.position(), original.rotation());
  }
  // Removes the object and its descendants at the end of this frame, or `delay` seconds later.
  void Destroy(SceneObject& object, float delay = 0);
  // Takes the object (not its descendants) out of the finds by name and tag at once, while it
  // lingers for a delayed removal; a later rename or retag lists it again.
  void Unlist(SceneObject& object);

  // An active object by name; a path "Parent/Child" searches below the first object of that name.
  SceneObject* Find(std::string_view name) const;
  SceneObject* FindWithTag(std::string_view tag) const;
  std::vector<SceneObject*> FindAllWithTag(std::string_view tag) const;
  template <class F>
  void ForEachWithTag(std::string_view tag, F&& visit) const {
    auto it = byTag_.find(std::string(tag));
    if (it == byTag_.end()) return;
    for (SceneObject* o : it->second)
      if (!o->destroyed() && o->ActiveInHierarchy()) visit(*o);
  }

  // Every live object in creation order (inactive ones included).
  const std::vector<SceneObject*>& Objects() const { return order_; }

  MaterialLibrary materials;
  RenderSettings renderSettings;
  UiSystem& ui() { return ui_; }
  const UiSystem& ui() const { return ui_; }
  PhysicsWorld& physics() { return physics_; }

  // Enters a newly attached or copied component in the frame loop, unless it has no frame steps.
  void EnterFrameSteps(Component& c);

  // Frame-loop steps, called by Game.
  // Start() of the components waiting for it; with `interfaceOnly`, of the interface ones alone
  // (a game component starts in a game step, on the clock of that step).
  void StartPending(bool interfaceOnly = false);
  // Update() / LateUpdate() of the components on the interface clock, or of the others.
  void UpdateAll(bool interfaceTime);
  void LateUpdateAll(bool interfaceTime);
  void ProcessRemovals(float now);

 private:
  friend class SceneObject;
  void Rename(SceneObject& o, const std::string& oldName);
  void Retag(SceneObject& o, const std::string& oldTag);
  void IndexInsert(std::unordered_map<std::string, std::vector<SceneObject*>>& index,
                   const std::string& key, SceneObject& o);
  void IndexErase(std::unordered_map<std::string, std::vector<SceneObject*>>& index,
                  const std::string& key, SceneObject& o);
  SceneObject& CopyTree(const SceneObject& original, SceneObject* parent);
  void MarkDestroyed(SceneObject& o);
  template <class Step>
  void ForEachLiveComponent(bool interfaceTime, Step step);
  void DropRemovedComponents();

  GameContext* game_;
  int index_;
  unsigned long long nextSerial_ = 1;
  std::vector<std::unique_ptr<SceneObject>> owned_;
  std::vector<SceneObject*> order_;
  // Components with frame steps in the order they joined the scene, and those not yet started.
  std::vector<Component*> stepped_;
  std::vector<Component*> unstarted_;
  std::unordered_map<std::string, std::vector<SceneObject*>> byName_;
  std::unordered_map<std::string, std::vector<SceneObject*>> byTag_;
  std::multimap<float, SceneObject*> delayedRemovals_;
  std::vector<SceneObject*> removeAtFrameEnd_;
  UiSystem ui_{*this};
  PhysicsWorld physics_;
};

}  // namespace mf
