#pragma once
// Base of every behaviour attached to a scene object. The frame loop calls Start() once before the
// first Update(), then Update() and LateUpdate() every frame while the component is enabled and its
// object is active. Components reach each other through the scene, at the moment of use.

#include <memory>
#include <string_view>

namespace mf {

class SceneObject;
class Scene;
class GameContext;

class Component {
 public:
  Component() = default;
  Component(const Component& other)
      : enabled(other.enabled),
        runsFrameSteps_(other.runsFrameSteps_),
        onInterfaceTime_(other.onInterfaceTime_) {}
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  bool enabled = true;

  SceneObject& gameObject() const { return *owner_; }
  Scene& scene() const;
  GameContext& game() const;
  // Enabled and on an object that is active in the hierarchy.
  bool IsActiveAndEnabled() const;
  bool started() const { return started_; }
  // Interface components (the camera, panels, their animations) step once per shown frame on the
  // interface clock; the others step once per game step, so game speed and pause reach only them.
  bool onInterfaceTime() const { return onInterfaceTime_; }

  // Called once when the component is attached (also on a template copy), before any Start().
  virtual void Awake() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnTriggerEnter(SceneObject& /*other*/) {}
  virtual void OnTriggerExit(SceneObject& /*other*/) {}
  // A copy of this component with the same field values, for template copies.
  virtual std::unique_ptr<Component> Clone() const = 0;

 protected:
  // For components that only hold data for others (renderers, colliders, interface elements):
  // the frame loop then never visits them, which keeps a city of thousands of such pieces fast.
  void SkipFrameSteps() { runsFrameSteps_ = false; }
  // For the camera and the interface: steps once per shown frame, whatever the game speed.
  void RunOnInterfaceTime() { onInterfaceTime_ = true; }

 private:
  friend class SceneObject;
  friend class Scene;
  SceneObject* owner_ = nullptr;
  bool started_ = false;
  bool runsFrameSteps_ = true;
  bool onInterfaceTime_ = false;
};

// Gives a component class its Clone() through its copy constructor.
template <class Derived>
class ComponentOf : public Component {
 public:
  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
};

}  // namespace mf
