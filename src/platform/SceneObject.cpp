/*
 * Keeps an object's identity, its place in the hierarchy and its components. Only local transform
 * values are stored; world values are worked out through the parents on each call, so moving a
 * parent moves its descendants with no further step. Changes of name or tag are passed on to the
 * scene's indexes.
 */
#include "platform/SceneObject.h"

#include <algorithm>

#include "platform/Scene.h"

namespace mf {

SceneObject::SceneObject(Scene& scene, std::string name, unsigned long long serial)
    : scene_(&scene), name_(std::move(name)), serial_(serial) {}

void SceneObject::SetName(std::string name) {
  // Setting the same name again does nothing, so it does not relist an object that Scene::Unlist
  // took out.
  if (name == name_) return;
  std::string old = std::exchange(name_, std::move(name));
  scene_->Rename(*this, old);
}

void SceneObject::SetTag(std::string tag) {
  if (tag == tag_) return;
  std::string old = std::exchange(tag_, std::move(tag));
  scene_->Retag(*this, old);
}

void SceneObject::SetActive(bool active) { active_ = active; }

bool SceneObject::ActiveInHierarchy() const {
  for (const SceneObject* o = this; o; o = o->parent_)
    if (!o->active_) return false;
  return true;
}

Vec3 SceneObject::TransformPoint(Vec3 local) const {
  // Scale comes first, then rotation, then the offset: with scale 2, no rotation and position (5,
  // 0, 0), the point (1, 0, 0) becomes (7, 0, 0).
  Vec3 inParent = localPosition + localRotation * Scale(localScale, local);
  return parent_ ? parent_->TransformPoint(inParent) : inParent;
}

Vec3 SceneObject::InverseTransformPoint(Vec3 world) const {
  Vec3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
  Vec3 unrotated = localRotation.Inverse() * (inParent - localPosition);
  // An axis scaled to zero cannot be undone; its coordinate comes back as 0 instead of a division
  // by zero.
  auto inv = [](float s) { return s != 0 ? 1.0f / s : 0.0f; };
  return Scale(unrotated, {inv(localScale.x), inv(localScale.y), inv(localScale.z)});
}

Vec3 SceneObject::position() const {
  return parent_ ? parent_->TransformPoint(localPosition) : localPosition;
}

void SceneObject::SetPosition(Vec3 world) {
  localPosition = parent_ ? parent_->InverseTransformPoint(world) : world;
}

Quat SceneObject::rotation() const {
  return parent_ ? parent_->rotation() * localRotation : localRotation;
}

void SceneObject::SetRotation(Quat world) {
  localRotation = parent_ ? (parent_->rotation().Inverse() * world).Normalized() : world;
}

Vec3 SceneObject::LossyScale() const {
  return parent_ ? Scale(parent_->LossyScale(), localScale) : localScale;
}

void SceneObject::RotateAround(Vec3 point, Vec3 axis, float degrees) {
  Quat turn = Quat::AngleAxis(degrees, axis);
  SetPosition(point + turn * (position() - point));
  SetRotation((turn * rotation()).Normalized());
}

void SceneObject::LookAt(Vec3 target, Vec3 up) {
  Vec3 dir = target - position();
  // A target at the object's own position gives no direction, so the rotation stays as it is.
  if (dir.Length() < 1e-6f) return;
  SetRotation(Quat::LookRotation(dir, up));
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorld) {
  // World values are read before the parent changes, as they depend on the old one. Without
  // keepWorld the local values stay, and the object may move in the world.
  Vec3 worldPos = position();
  Quat worldRot = rotation();
  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (keepWorld) {
    SetPosition(worldPos);
    SetRotation(worldRot);
  }
}

SceneObject* SceneObject::FindChild(std::string_view path) const {
  auto slash = path.find('/');
  std::string_view head = path.substr(0, slash);
  for (SceneObject* child : children_) {
    if (child->destroyed_ || child->name_ != head) continue;
    if (slash == std::string_view::npos) return child;
    // A child whose subtree lacks the rest of the path does not end the search; a later sibling of
    // the same name may have it.
    if (SceneObject* found = child->FindChild(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
  // The owner comes first because scene() and game() go through it, and Awake() may call them.
  component->owner_ = this;
  Component& c = *component;
  components_.push_back(std::move(component));
  // Entering before Awake() keeps this component ahead of those its Awake() attaches.
  scene_->EnterFrameSteps(c);
  c.Awake();
}

}  // namespace mf
