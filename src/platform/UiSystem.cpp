#include "platform/UiSystem.h"

#include <algorithm>

#include "platform/Game.h"
#include "platform/Input.h"
#include "platform/Scene.h"
#include "platform/UiElements.h"
#include "platform/WorldCanvasPlacer.h"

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

float UiSystem::ScaleFor(Vec2 screenSize, float interfaceScale, bool phone) {
  const float enlargement = phone ? kPhoneEnlargement : 1;
  float scale = std::min(screenSize.x, screenSize.y) / kReferenceHeight * interfaceScale;
  return std::min(scale * enlargement, screenSize.x / (phone ? kPhoneMinimumWidth : kMinimumWidth));
}

float UiSystem::ScaleOf(Vec2 screenSize) const {
  const Device& device = scene_.game().device;
  return ScaleFor(screenSize, device.interfaceScale, device.phone);
}

UiSystem::ScreenShape UiSystem::ShapeOf(Vec2 screenSize) const {
  float scale = ScaleOf(screenSize);
  if (scale <= 0 || screenSize.x / scale >= kNarrowWidth) return ScreenShape::Wide;
  const bool phone = scene_.game().device.phone;
  if (screenSize.y <= screenSize.x) return phone ? ScreenShape::SidewaysPhone : ScreenShape::Narrow;
  return phone ? ScreenShape::UprightPhone : ScreenShape::Tall;
}

namespace {

using ScreenShape = UiSystem::ScreenShape;

// Where an element sits, in reference units, and the shrink of the panel it belongs to (1 for
// none): offsets and sizes inside a shrunk panel shrink with it.
struct Placed {
  Rect rect;
  float shrink = 1;
};

RectPlacement PlacementOf(const RectTransform& rt, ScreenShape shape) {
  if (shape == ScreenShape::UprightPhone && rt.uprightPhone) return *rt.uprightPhone;
  if (shape == ScreenShape::UprightPhone) shape = ScreenShape::Tall;
  if (shape == ScreenShape::SidewaysPhone && rt.sidewaysPhone) return *rt.sidewaysPhone;
  if (shape == ScreenShape::Tall && rt.tall) return *rt.tall;
  if (shape != ScreenShape::Wide && rt.narrow) return *rt.narrow;
  return {rt.anchor, rt.pivot, rt.offset, std::nullopt};
}

Vec2 SizeOf(const RectPlacement& p, const RectTransform& rt) { return p.size.value_or(rt.size); }

// The element's rectangle in reference units within the parent's: its offset and size times
// `inner` (the shrink of the panel it is in) and its size also times `own` (its own shrink, for a
// top-level element). An object without a RectTransform takes its parent's rectangle.
Rect PlaceIn(const RectTransform* rt, Rect parent, float inner, float own, ScreenShape shape) {
  if (!rt) return parent;
  if (rt->stretch) {
    Vec2 inset = rt->offset * inner;
    return {parent.x + inset.x, parent.y + inset.y, parent.width - 2 * inset.x,
            parent.height - 2 * inset.y};
  }
  RectPlacement p = PlacementOf(*rt, shape);
  Vec2 size = SizeOf(p, *rt) * (inner * own);
  float ax = parent.x + p.anchor.x * parent.width + p.offset.x * inner;
  float ay = parent.y + p.anchor.y * parent.height + p.offset.y * inner;
  return {ax - p.pivot.x * size.x, ay - p.pivot.y * size.y, size.x, size.y};
}

// The largest shrink (at most 1) of an element's size that keeps one axis of it inside
// [0, length], its anchor point and offset kept: `at` is where its pivot stands, `pivot` its pivot
// (0..1), `size` its full size. An element whose pivot stands off the screen by design (a strip
// wider than any screen) sets no bound.
float AxisShrink(float at, float pivot, float size, float length) {
  float shrink = 1;
  if (at < 0 || at > length || size <= 0) return shrink;
  if (pivot > 0) shrink = std::min(shrink, at / (pivot * size));
  if (pivot < 1) shrink = std::min(shrink, (length - at) / ((1 - pivot) * size));
  return shrink;
}

// A top-level element too big for the screen keeps its place and shrinks, with everything in it,
// until it fits.
float FitShrink(const RectTransform* rt, Rect screen, ScreenShape shape) {
  if (!rt || rt->stretch) return 1;
  RectPlacement p = PlacementOf(*rt, shape);
  const Vec2 size = SizeOf(p, *rt);
  float x = AxisShrink(p.anchor.x * screen.width + p.offset.x, p.pivot.x, size.x, screen.width);
  float y = AxisShrink(p.anchor.y * screen.height + p.offset.y, p.pivot.y, size.y, screen.height);
  return std::min(x, y);
}

// A top-level element: the child of a canvas at the root of the screen's interface.
bool IsTopLevel(const SceneObject& o) {
  const SceneObject* parent = o.parent();
  return parent && !parent->parent() && parent->Get<Canvas>();
}

Placed PlaceChild(const SceneObject& o, const Placed& parent, Rect screen, ScreenShape shape) {
  const auto* rt = o.Get<RectTransform>();
  if (!IsTopLevel(o)) return {PlaceIn(rt, parent.rect, parent.shrink, 1, shape), parent.shrink};
  float own = FitShrink(rt, screen, shape);
  return {PlaceIn(rt, parent.rect, 1, own, shape), own};
}

// The object's place in reference units within the screen (the screen for none).
Placed ReferencePlace(const SceneObject* o, Rect screen, ScreenShape shape) {
  if (!o) return {screen, 1};
  return PlaceChild(*o, ReferencePlace(o->parent(), screen, shape), screen, shape);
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

void UiSystem::PlaceWorldCanvases(Vec2 screenSize) const {
  if (worldCanvasesPlacedFor_ == screenSize) return;
  worldCanvasesPlacedFor_ = screenSize;
  WorldCanvasPlacer::Place(scene_, screenSize);
}

Rect UiSystem::ScreenRect(const SceneObject& element, Vec2 screenSize) const {
  PlaceWorldCanvases(screenSize);
  float scale = ScaleOf(screenSize);
  return Scaled(ReferencePlace(&element, RootRect(screenSize, scale), ShapeOf(screenSize)).rect,
                scale);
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
  PlaceWorldCanvases(screenSize);
  float scale = ScaleOf(screenSize);
  ScreenShape shape = ShapeOf(screenSize);
  Rect screen = RootRect(screenSize, scale);
  // Depth first from the roots, each object with its parent's place in reference units.
  // Every element on the way down is active with its canvas enabled, so each one needs only its
  // own flags checked; a disabled element that is not a canvas still shows its children.
  struct Visit {
    SceneObject* object;
    Placed parent;
  };
  std::vector<Visit> stack;
  std::vector<SceneObject*> roots = Roots();
  for (auto it = roots.rbegin(); it != roots.rend(); ++it)
    stack.push_back({*it, ReferencePlace((*it)->parent(), screen, shape)});
  std::vector<ShownElement> shown;
  while (!stack.empty()) {
    auto [o, parent] = stack.back();
    stack.pop_back();
    if (o->destroyed() || !o->activeSelf()) continue;
    auto* canvas = o->Get<Canvas>();
    if (canvas && !canvas->enabled) continue;
    Placed placed = PlaceChild(*o, parent, screen, shape);
    const Component* main = MainElement(*o);
    if (!main || main->enabled)
      shown.push_back({o, Scaled(placed.rect, scale), scale * placed.shrink});
    const auto& kids = o->children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it)
      if (IsUiElement(**it)) stack.push_back({*it, placed});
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
  for (const Dialog& d : dialogs_)
    if (d.panel == panel) return;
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

bool UiSystem::TakesPresses(const SceneObject& element) const {
  RefreshDialogs();
  const Dialog* top = TopDialog();
  return !top || BelongsTo(element, *top);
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
  return std::find(dialog.members.begin(), dialog.members.end(), element.name()) !=
         dialog.members.end();
}

bool UiSystem::WithinTapSlop(const Input& input, Vec2 screenSize) {
  return input.PrimaryTravel() <= kTapSlop * ScaleFor(screenSize);
}

bool UiSystem::IsTapEnd(const Input& input, Vec2 screenSize) {
  return input.PrimaryUp() && WithinTapSlop(input, screenSize);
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
  const Rect place = ScreenRect(*element, scene_.game().device.screenSize);
  Act(*element, button->onClick);
  if (element->destroyed() || !IsShown(*element)) QuietenPresses(place);
}

void UiSystem::QuietenPresses(Rect place) {
  quietPlace_ = place;
  quietSince_ = scene_.game().interfaceClock.now;
  quietUntil_ = quietSince_ + kQuietAfterClose;
}

void UiSystem::ClickElement(SceneObject& element) {
  Press(element);
  Release(true);
}

void UiSystem::BeginPointer(const Input& input, Vec2 screenSize) {
  if (!input.PrimaryDown()) return;
  longPress_ = false;
  if (scene_.game().interfaceClock.now < quietUntil_ &&
      quietPlace_.Contains(input.PrimaryPosition())) {
    // The quick next click on a button that closed what it stood on: nothing behind takes it.
    Log("quiet press after a close");
    pressBegan_ = nullptr;
    pressOnInterface_ = true;
    quietUntil_ =
        std::min(scene_.game().interfaceClock.now + kQuietAfterClose, quietSince_ + kLongestQuiet);
    return;
  }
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
    Release(!longPress_ && IsShown(*pressed) &&
            ButtonAt(input.PrimaryPosition(), screenSize) == pressed);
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
