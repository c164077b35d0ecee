#include "platform/UiSystem.h"

#include <algorithm>

#include "platform/Game.h"
#include "platform/Input.h"
#include "platform/Scene.h"
#include "platform/UiElements.h"

namespace mf {

bool UiSystem::Invoke(const std::string& handler) {
  if (handler.empty()) return false;
  auto it = handlers_.find(handler);
  if (it == handlers_.end()) return false;
  auto fn = it->second;  // a handler may rebind or load a scene while it runs
  fn();
  RefreshDialogs();  // dialogs opened by handlers stack in the order the handlers ran
  return true;
}

float UiSystem::ScaleFor(Vec2 screenSize) {
  return std::min(screenSize.x / kReferenceWidth, screenSize.y / kReferenceHeight);
}

namespace {

// The element's rectangle in reference units within the parent's. An object without a
// RectTransform takes its parent's rectangle.
Rect PlaceIn(const RectTransform* rt, Rect parent) {
  if (!rt) return parent;
  if (rt->stretch) {
    return {parent.x + rt->offset.x, parent.y + rt->offset.y, parent.width - 2 * rt->offset.x,
            parent.height - 2 * rt->offset.y};
  }
  float ax = parent.x + rt->anchor.x * parent.width + rt->offset.x;
  float ay = parent.y + rt->anchor.y * parent.height + rt->offset.y;
  return {ax - rt->pivot.x * rt->size.x, ay - rt->pivot.y * rt->size.y, rt->size.x, rt->size.y};
}

// The object's rectangle in reference units within the root rectangle (the root for none).
Rect ReferenceRect(const SceneObject* o, Rect root) {
  return o ? PlaceIn(o->Get<RectTransform>(), ReferenceRect(o->parent(), root)) : root;
}

Rect Scaled(Rect r, float scale) {
  return {r.x * scale, r.y * scale, r.width * scale, r.height * scale};
}

// The screen in reference units.
Rect RootRect(Vec2 screenSize, float scale) {
  return {0, 0, screenSize.x / scale, screenSize.y / scale};
}

bool IsUiElement(const SceneObject& o) { return o.isUiElement(); }

// The component that says whether the element itself is enabled, by kind.
const Component* MainElement(const SceneObject& o) {
  if (auto* c = o.Get<Canvas>()) return c;
  if (auto* c = o.Get<Slider>()) return c;
  if (auto* c = o.Get<Button>()) return c;
  if (auto* c = o.Get<Image>()) return c;
  if (auto* c = o.Get<Text>()) return c;
  return nullptr;
}

}  // namespace

Rect UiSystem::ScreenRect(const SceneObject& element, Vec2 screenSize) const {
  float scale = ScaleFor(screenSize);
  return Scaled(ReferenceRect(&element, RootRect(screenSize, scale)), scale);
}

bool UiSystem::IsShown(const SceneObject& element) const {
  if (element.destroyed() || !element.ActiveInHierarchy()) return false;
  if (const Component* main = MainElement(element); main && !main->enabled) return false;
  for (const SceneObject* o = &element; o; o = o->parent())
    if (auto* canvas = o->Get<Canvas>(); canvas && !canvas->enabled) return false;
  return true;
}

std::vector<SceneObject*> UiSystem::Roots() const {
  // Roots are the top elements of the screen's interface and the canvases that hang on 3D
  // objects (the buildings' floating displays), which come first: they belong to the world
  // behind the interface. A lone element on a 3D object without a canvas (a slider that only
  // holds a value for a mesh to show) is not drawn. Then by canvas sort order, then by age.
  struct Root {
    SceneObject* object;
    bool onWorldObject;
    int sortOrder;
  };
  std::vector<Root> roots;
  for (SceneObject* o : elements_) {
    if (o->destroyed() || (o->parent() && IsUiElement(*o->parent()))) continue;
    const Canvas* canvas = o->Get<Canvas>();
    bool onWorldObject = o->parent() != nullptr;
    if ((onWorldObject && !canvas) || !o->ActiveInHierarchy()) continue;
    roots.push_back({o, onWorldObject, canvas ? canvas->sortOrder : 0});
  }
  std::sort(roots.begin(), roots.end(), [](const Root& a, const Root& b) {
    if (a.onWorldObject != b.onWorldObject) return a.onWorldObject;
    if (a.sortOrder != b.sortOrder) return a.sortOrder < b.sortOrder;
    return a.object->serial() < b.object->serial();
  });
  std::vector<SceneObject*> ordered;
  ordered.reserve(roots.size());
  for (const Root& root : roots) ordered.push_back(root.object);
  return ordered;
}

std::vector<UiSystem::ShownElement> UiSystem::ShownElements(Vec2 screenSize) const {
  float scale = ScaleFor(screenSize);
  Rect screen = RootRect(screenSize, scale);
  // Depth first from the roots, each object with its parent's rectangle in reference units.
  // Every element on the way down is active with its canvas enabled, so each one needs only its
  // own flags checked; a disabled element that is not a canvas still shows its children.
  struct Visit {
    SceneObject* object;
    Rect parentRect;
  };
  std::vector<Visit> stack;
  std::vector<SceneObject*> roots = Roots();
  for (auto it = roots.rbegin(); it != roots.rend(); ++it)
    stack.push_back({*it, ReferenceRect((*it)->parent(), screen)});
  std::vector<ShownElement> shown;
  while (!stack.empty()) {
    auto [o, parentRect] = stack.back();
    stack.pop_back();
    if (o->destroyed() || !o->activeSelf()) continue;
    auto* canvas = o->Get<Canvas>();
    if (canvas && !canvas->enabled) continue;
    Rect rect = PlaceIn(o->Get<RectTransform>(), parentRect);
    const Component* main = MainElement(*o);
    if (!main || main->enabled) shown.push_back({o, Scaled(rect, scale)});
    const auto& kids = o->children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it)
      if (IsUiElement(**it)) stack.push_back({*it, rect});
  }
  return shown;
}

void UiSystem::Register(SceneObject& element) {
  if (element.uiElement_) return;
  element.uiElement_ = true;
  elements_.push_back(&element);
}

void RegisterUiElement(Component& element) { element.scene().ui().Register(element.gameObject()); }

SceneObject* UiSystem::ButtonAt(Vec2 point, Vec2 screenSize) const {
  RefreshDialogs();
  const Dialog* top = TopDialog();
  auto shown = ShownElements(screenSize);
  for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
    SceneObject* o = it->object;
    if (!o->Get<Button>()) continue;
    if (auto* image = o->Get<Image>(); image && !image->enabled) continue;
    if (top && !BelongsTo(*o, *top)) continue;
    if (it->rect.Contains(point)) return o;
  }
  return nullptr;
}

namespace {

bool IsDescendant(const SceneObject& o, const SceneObject& ancestor) {
  for (const SceneObject* p = o.parent(); p; p = p->parent())
    if (p == &ancestor) return true;
  return false;
}

bool HoldsButtons(const SceneObject& o) {
  for (const SceneObject* child : o.children())
    if (child->Get<Button>() || HoldsButtons(*child)) return true;
  return false;
}

}  // namespace

bool UiSystem::AreaControlsShown(const SceneObject& area, Vec2 screenSize) const {
  const bool own = HoldsButtons(area);
  const Rect rect = ScreenRect(area, screenSize);
  for (const ShownElement& e : ShownElements(screenSize)) {
    if (!e.object->Get<Button>()) continue;
    if (own ? IsDescendant(*e.object, area) : e.rect.Overlaps(rect)) return true;
  }
  return false;
}

void UiSystem::AddDialog(std::string panel, std::vector<std::string> members, std::string close) {
  dialogs_.push_back({std::move(panel), std::move(members), std::move(close)});
}

void UiSystem::RefreshDialogs() const {
  for (std::size_t i = 0; i < dialogs_.size(); ++i) {
    const SceneObject* panel = scene_.Find(dialogs_[i].panel);
    bool open = panel && IsShown(*panel);
    auto at = std::find(openDialogs_.begin(), openDialogs_.end(), i);
    bool listed = at != openDialogs_.end();
    if (open && !listed) openDialogs_.push_back(i);
    if (!open && listed) openDialogs_.erase(at);
  }
}

const UiSystem::Dialog* UiSystem::TopDialog() const {
  return openDialogs_.empty() ? nullptr : &dialogs_[openDialogs_.back()];
}

bool UiSystem::AnyDialogOpen() const {
  RefreshDialogs();
  return !openDialogs_.empty();
}

bool UiSystem::CloseTopDialog() {
  RefreshDialogs();
  const Dialog* top = TopDialog();
  if (!top) return false;
  std::string close = top->close;  // the handler changes the list of open dialogs
  Invoke(close);
  return true;
}

bool UiSystem::BelongsTo(const SceneObject& element, const Dialog& dialog) const {
  for (const SceneObject* o = &element; o; o = o->parent())
    if (o->name() == dialog.panel) return true;
  return std::find(dialog.members.begin(), dialog.members.end(), element.name()) != dialog.members.end();
}

bool UiSystem::IsTapEnd(const Input& input, Vec2 screenSize) {
  return input.PrimaryUp() && input.PrimaryTravel() <= kTapSlop * ScaleFor(screenSize);
}

void UiSystem::Log(const std::string& line) const {
  const auto& log = scene_.game().interfaceLog;
  if (log) log(std::to_string(scene_.game().clock.frameCount) + " " + line);
}

void UiSystem::Act(const SceneObject& element, const std::string& handler) {
  if (handler.empty() || !HasHandler(handler)) return;
  Log("act " + element.name() + " " + handler);
  Invoke(handler);
}

void UiSystem::Press(SceneObject& element) {
  pressed_ = &element;
  currentSelected_ = &element;
  auto* button = element.Get<Button>();
  if (button && button->interactable) Act(element, button->onPress);
}

void UiSystem::Release(bool inside) {
  SceneObject* element = std::exchange(pressed_, nullptr);
  if (!element || element->destroyed()) return;
  auto* button = element->Get<Button>();
  if (!button || !button->interactable) return;
  Act(*element, button->onRelease);
  if (!inside || element->destroyed() || !button->interactable) return;
  currentSelected_ = element;
  scene_.game().device.PlaySound("click");
  Act(*element, button->onClick);
}

void UiSystem::ClickElement(SceneObject& element) {
  Press(element);
  Release(true);
}

void UiSystem::BeginPointer(const Input& input, Vec2 screenSize) {
  if (!input.PrimaryDown()) return;
  pressBegan_ = ButtonAt(input.PrimaryPosition(), screenSize);
  pressOnInterface_ = pressBegan_ || !openDialogs_.empty();
  if (!pressBegan_) return;
  const bool interactable = pressBegan_->Get<Button>()->interactable;
  Log("press " + pressBegan_->name() + " interactable=" + (interactable ? "1" : "0"));
  if (!interactable) pressBegan_ = nullptr;
}

void UiSystem::DispatchPointer(const Input& input, Vec2 screenSize) {
  // The press acts only if the frame's components left its button shown and interactable.
  if (SceneObject* began = std::exchange(pressBegan_, nullptr);
      began && IsShown(*began) && began->Get<Button>()->interactable) {
    Press(*began);
  }
  if (input.PrimaryUp() && pressed_) {
    SceneObject* pressed = pressed_;
    Release(IsShown(*pressed) && ButtonAt(input.PrimaryPosition(), screenSize) == pressed);
  }
}

void UiSystem::Forget(const SceneObject& o) {
  if (currentSelected_ == &o) currentSelected_ = nullptr;
  if (pressed_ == &o) pressed_ = nullptr;
  if (pressBegan_ == &o) pressBegan_ = nullptr;
  if (o.isUiElement()) elementsHaveRemoved_ = true;
}

void UiSystem::DropRemoved() {
  if (!elementsHaveRemoved_) return;
  elementsHaveRemoved_ = false;
  elements_.erase(std::remove_if(elements_.begin(), elements_.end(),
                                 [](SceneObject* o) { return o->destroyed(); }),
                  elements_.end());
}

}  // namespace mf
