#pragma once
// An object of a scene: name, tag, layer, active flag, a transform with parent and children, and
// a list of components. Name and tag are set through the scene's index so that lookups stay fast.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace mf {

class Scene;

class SceneObject {
 public:
  SceneObject(Scene& scene, std::string name, unsigned long long serial);
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;

  const std::string& name() const { return name_; }
  const std::string& tag() const { return tag_; }
  void SetName(std::string name);
  void SetTag(std::string tag);
  int layer = 0;

  bool activeSelf() const { return active_; }
  void SetActive(bool active);
  bool ActiveInHierarchy() const;
  bool destroyed() const { return destroyed_; }
  // Whether the object carries an interface element (set when one is attached).
  bool isUiElement() const { return uiElement_; }
  // Creation order within the scene; template copies get a later serial than everything before.
  unsigned long long serial() const { return serial_; }

  // Transform: local values are relative to the parent; world values account for every ancestor.
  Vec3 localPosition;
  Quat localRotation;
  Vec3 localScale = Vec3::One();
  Vec3 position() const;
  void SetPosition(Vec3 world);
  Quat rotation() const;
  void SetRotation(Quat world);
  Vec3 eulerAngles() const { return rotation().EulerAngles(); }
  void SetEulerAngles(Vec3 degrees) { SetRotation(Quat::Euler(degrees)); }
  Vec3 LossyScale() const;
  Vec3 right() const { return rotation() * Vec3::Right(); }
  Vec3 up() const { return rotation() * Vec3::Up(); }
  Vec3 forward() const { return rotation() * Vec3::Forward(); }
  // Moves along the object's own axes.
  void TranslateLocal(Vec3 delta) { SetPosition(position() + rotation() * delta); }
  // Turns position and orientation about an axis through a world point.
  void RotateAround(Vec3 point, Vec3 axis, float degrees);
  void LookAt(Vec3 target, Vec3 up = Vec3::Up());
  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;

  SceneObject* parent() const { return parent_; }
  void SetParent(SceneObject* parent, bool keepWorld = false);
  const std::vector<SceneObject*>& children() const { return children_; }
  // A descendant by slash-separated path of names ("Panel/Button"), or nullptr.
  SceneObject* FindChild(std::string_view path) const;

  Scene& scene() const { return *scene_; }

  // The first component that is a T. A final class can only be matched by its own type, so its
  // type record is compared directly (the program is one executable, so each type has one record);
  // that skips dynamic_cast, which compares type names on every miss.
  template <class T>
  T* Get() const {
    for (auto& c : components_)
      if (T* t = As<T>(*c)) return t;
    return nullptr;
  }
  // The first T on this object or any descendant, depth first.
  template <class T>
  T* GetInChildren() const {
    if (auto* t = Get<T>()) return t;
    for (auto* child : children_)
      if (auto* t = child->GetInChildren<T>()) return t;
    return nullptr;
  }
  template <class T, class... Args>
  T& Add(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *owned;
    Attach(std::move(owned));
    return ref;
  }
  void Attach(std::unique_ptr<Component> component);
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  template <class T>
  static T* As(Component& c) {
    if constexpr (std::is_final_v<T>)
      return &typeid(c) == &typeid(T) ? static_cast<T*>(&c) : nullptr;
    else
      return dynamic_cast<T*>(&c);
  }

  friend class Scene;
  friend class UiSystem;
  Scene* scene_;
  std::string name_;
  std::string tag_ = "Untagged";
  unsigned long long serial_;
  bool active_ = true;
  bool destroyed_ = false;
  bool uiElement_ = false;
  SceneObject* parent_ = nullptr;
  std::vector<SceneObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace mf
