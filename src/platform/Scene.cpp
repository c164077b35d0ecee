/*
 * Owns a scene's objects and drives their components through the frame. A new object gets the next
 * serial and enters the creation-order list and the name and tag indexes, whose lists stay sorted
 * by serial. Components wait for Start() and then take part in the update passes in the order they
 * joined. Destroying only marks an object and takes it out of the indexes, so pointers to it hold
 * until ProcessRemovals, which clears the scene's own lists before it frees the memory.
 */
#include "platform/Scene.h"

#include <algorithm>

#include "platform/Game.h"

namespace mf {

Scene& Component::scene() const { return owner_->scene(); }
GameContext& Component::game() const { return owner_->scene().game(); }
bool Component::IsActiveAndEnabled() const { return enabled && owner_->ActiveInHierarchy(); }

Scene::Scene(GameContext& game, int index) : game_(&game), index_(index) {}

Scene::~Scene() = default;

SceneObject& Scene::Create(std::string name, SceneObject* parent) {
  auto owned = std::make_unique<SceneObject>(*this, std::move(name), nextSerial_++);
  SceneObject& o = *owned;
  owned_.push_back(std::move(owned));
  order_.push_back(&o);
  IndexInsert(byName_, o.name(), o);
  IndexInsert(byTag_, o.tag(), o);
  if (parent) o.SetParent(parent);
  return o;
}

// The list stays sorted by serial, so lookups meet older objects first even after a rename: serial
// 2 joining a list of 1 and 5 lands between them.
void Scene::IndexInsert(std::unordered_map<std::string, std::vector<SceneObject*>>& index,
                        const std::string& key, SceneObject& o) {
  auto& list = index[key];
  auto pos = std::lower_bound(list.begin(), list.end(), &o, [](SceneObject* a, SceneObject* b) {
    return a->serial() < b->serial();
  });
  list.insert(pos, &o);
}

// An absent key or object is no error, so an object that Unlist took out can still be renamed or
// destroyed. An emptied list takes its key with it.
void Scene::IndexErase(std::unordered_map<std::string, std::vector<SceneObject*>>& index,
                       const std::string& key, SceneObject& o) {
  auto it = index.find(key);
  if (it == index.end()) return;
  auto& list = it->second;
  list.erase(std::remove(list.begin(), list.end(), &o), list.end());
  if (list.empty()) index.erase(it);
}

// Runs after the object has its new name, so the caller passes the old one to find the former
// entry. A destroyed object must stay out, or the index would keep a pointer to it after it is
// freed.
void Scene::Rename(SceneObject& o, const std::string& oldName) {
  if (o.destroyed()) return;
  IndexErase(byName_, oldName, o);
  IndexInsert(byName_, o.name(), o);
}

void Scene::Retag(SceneObject& o, const std::string& oldTag) {
  if (o.destroyed()) return;
  IndexErase(byTag_, oldTag, o);
  IndexInsert(byTag_, o.tag(), o);
}

// Builds the copy from the top down, with local transform values and without children that are
// already destroyed. The cloned components are neither awake nor in the frame loop yet;
// Instantiate sees to both once the tree is complete.
SceneObject& Scene::CopyTree(const SceneObject& original, SceneObject* parent) {
  SceneObject& copy = Create(original.name(), parent);
  copy.SetTag(original.tag());
  copy.layer = original.layer;
  copy.active_ = original.active_;
  copy.localPosition = original.localPosition;
  copy.localRotation = original.localRotation;
  copy.localScale = original.localScale;
  for (auto& c : original.components_) {
    auto clone = c->Clone();
    clone->owner_ = &copy;
    copy.components_.push_back(std::move(clone));
  }
  for (SceneObject* child : original.children_)
    if (!child->destroyed()) CopyTree(*child, &copy);
  return copy;
}

SceneObject& Scene::Instantiate(const SceneObject& original, Vec3 position, Quat rotation) {
  SceneObject& copy = CopyTree(original, nullptr);
  // The copied root has no parent, so these become its local values; descendants keep their local
  // values and follow it.
  copy.SetPosition(position);
  copy.SetRotation(rotation);
  // Awake after the whole tree exists, so a component can find its children; parents first, then
  // children in their order.
  std::vector<SceneObject*> stack{&copy};
  while (!stack.empty()) {
    SceneObject* o = stack.back();
    stack.pop_back();
    for (size_t i = 0; i < o->components_.size(); ++i) {
      EnterFrameSteps(*o->components_[i]);
      o->components_[i]->Awake();
    }
    // Pushed last to first because the stack pops the newest entry: with children A and B, A's
    // whole subtree wakes before B.
    for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(*it);
  }
  return copy;
}

void Scene::MarkDestroyed(SceneObject& o) {
  if (o.destroyed_) return;
  // Set before the descent and tested on entry, so an object reached both directly and through its
  // parent is queued for removal once.
  o.destroyed_ = true;
  IndexErase(byName_, o.name(), o);
  IndexErase(byTag_, o.tag(), o);
  removeAtFrameEnd_.push_back(&o);
  for (SceneObject* child : o.children_) MarkDestroyed(*child);
}

void Scene::Unlist(SceneObject& object) {
  IndexErase(byName_, object.name(), object);
  IndexErase(byTag_, object.tag(), object);
}

void Scene::Destroy(SceneObject& object, float delay) {
  if (object.destroyed()) return;
  if (delay <= 0) {
    MarkDestroyed(object);
    return;
  }
  // Keyed by due time, so the earliest removal is at the front: a delay of 2.5 at time 10 is filed
  // under 12.5. The same object may have several entries; the first one due takes effect.
  delayedRemovals_.emplace(game_->clock.now + delay, &object);
}

SceneObject* Scene::Find(std::string_view name) const {
  auto slash = name.find('/');
  auto it = byName_.find(std::string(name.substr(0, slash)));
  if (it == byName_.end()) return nullptr;
  for (SceneObject* o : it->second) {
    if (o->destroyed() || !o->ActiveInHierarchy()) continue;
    if (slash == std::string_view::npos) return o;
    // When this object lacks the child, the search goes on with the next object of the same name.
    if (SceneObject* child = o->FindChild(name.substr(slash + 1))) return child;
  }
  return nullptr;
}

SceneObject* Scene::FindWithTag(std::string_view tag) const {
  auto it = byTag_.find(std::string(tag));
  if (it == byTag_.end()) return nullptr;
  for (SceneObject* o : it->second)
    if (!o->destroyed() && o->ActiveInHierarchy()) return o;
  return nullptr;
}

std::vector<SceneObject*> Scene::FindAllWithTag(std::string_view tag) const {
  std::vector<SceneObject*> found;
  ForEachWithTag(tag, [&](SceneObject& o) { found.push_back(&o); });
  return found;
}

void Scene::EnterFrameSteps(Component& c) {
  if (!c.runsFrameSteps_) return;
  // The place in stepped_ fixes the update order for good, while unstarted_ holds the component
  // only until its Start() has run.
  stepped_.push_back(&c);
  unstarted_.push_back(&c);
}

namespace {

bool IsLive(const Component& c) {
  const SceneObject& o = c.gameObject();
  return c.enabled && !o.destroyed() && o.ActiveInHierarchy();
}

}  // namespace

template <class Step>
void Scene::ForEachLiveComponent(bool interfaceTime, Step step) {
  // Components that join during this pass are not visited until the next frame.
  for (size_t i = 0, n = stepped_.size(); i < n; ++i) {
    // Access by index stays valid when a step attaches a component and the vector reallocates. An
    // object destroyed during the pass fails IsLive from then on, though its memory remains until
    // ProcessRemovals.
    Component* c = stepped_[i];
    if (c->started_ && c->onInterfaceTime_ == interfaceTime && IsLive(*c)) step(*c);
  }
}

void Scene::StartPending(bool interfaceOnly) {
  // A component starts the first frame it is enabled on an active object; until then it waits.
  std::vector<Component*> waiting;
  // The list is taken over before the walk because Start() may attach components, which append to
  // unstarted_ meanwhile.
  auto batch = std::move(unstarted_);
  unstarted_.clear();
  for (Component* c : batch) {
    if (c->gameObject().destroyed()) continue;
    if (!IsLive(*c) || (interfaceOnly && !c->onInterfaceTime_)) {
      waiting.push_back(c);
      continue;
    }
    c->started_ = true;
    c->Start();
  }
  // Components that joined while others started wait behind the ones that were already waiting.
  waiting.insert(waiting.end(), unstarted_.begin(), unstarted_.end());
  unstarted_ = std::move(waiting);
}

// Has to run while the objects are still owned, since the test reads the object behind each
// component.
void Scene::DropRemovedComponents() {
  auto gone = [](Component* c) { return c->gameObject().destroyed(); };
  stepped_.erase(std::remove_if(stepped_.begin(), stepped_.end(), gone), stepped_.end());
  unstarted_.erase(std::remove_if(unstarted_.begin(), unstarted_.end(), gone), unstarted_.end());
}

void Scene::UpdateAll(bool interfaceTime) {
  ForEachLiveComponent(interfaceTime, [](Component& c) { c.Update(); });
}

void Scene::LateUpdateAll(bool interfaceTime) {
  ForEachLiveComponent(interfaceTime, [](Component& c) { c.LateUpdate(); });
}

void Scene::ProcessRemovals(float now) {
  // Due removals are marked first, so they leave in the same pass as objects destroyed during the
  // frame.
  while (!delayedRemovals_.empty() && delayedRemovals_.begin()->first <= now) {
    SceneObject* o = delayedRemovals_.begin()->second;
    delayedRemovals_.erase(delayedRemovals_.begin());
    MarkDestroyed(*o);
  }
  if (removeAtFrameEnd_.empty()) return;
  // Drop pending delayed removals of objects that go now.
  for (auto it = delayedRemovals_.begin(); it != delayedRemovals_.end();)
    it = it->second->destroyed() ? delayedRemovals_.erase(it) : std::next(it);
  // From here on, pointers are dropped while the objects still exist, because the checks read
  // their destroyed flag. Freeing them through owned_ must stay last.
  physics_.ForgetRemoved();
  for (SceneObject* o : removeAtFrameEnd_) {
    ui_.Forget(*o);
    // A surviving parent must not keep a pointer to a freed child; a parent that is itself going
    // needs no repair.
    if (o->parent_ && !o->parent_->destroyed()) {
      auto& siblings = o->parent_->children_;
      siblings.erase(std::remove(siblings.begin(), siblings.end(), o), siblings.end());
    }
  }
  removeAtFrameEnd_.clear();
  ui_.DropRemoved();
  DropRemovedComponents();
  order_.erase(
      std::remove_if(order_.begin(), order_.end(), [](SceneObject* o) { return o->destroyed(); }),
      order_.end());
  owned_.erase(std::remove_if(owned_.begin(), owned_.end(),
                              [](const std::unique_ptr<SceneObject>& o) { return o->destroyed(); }),
               owned_.end());
}

}  // namespace mf
