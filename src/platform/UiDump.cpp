#include "platform/UiDump.h"

#include <sstream>

#include "platform/Scene.h"
#include "platform/UiElements.h"

namespace mf {

namespace {

const char* KindOf(const SceneObject& o) {
  if (o.Get<Canvas>()) return "canvas";
  if (o.Get<Slider>()) return "slider";
  if (o.Get<Button>()) return "button";
  if (o.Get<Image>()) return "image";
  if (o.Get<Text>()) return "text";
  return nullptr;
}

std::string Escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\n')
      out += "\\n";
    else if (c == '\t')
      out += "\\t";
    else if (c != '\r')
      out += c;
  }
  return out;
}

// A label's own text; for a button, the text of its first label inside; for a slider, its value.
std::string TextOf(const SceneObject& o) {
  if (auto* slider = o.Get<Slider>()) {
    std::ostringstream value;
    value << slider->value;
    return value.str();
  }
  if (auto* text = o.Get<Text>()) return text->text;
  if (o.Get<Button>())
    if (auto* label = o.GetInChildren<Text>()) return label->text;
  return {};
}

void DumpTree(const Scene& scene, const SceneObject& o, std::ostream& out,
              const std::optional<Vec2>& screen) {
  if (!o.ActiveInHierarchy()) return;
  auto* canvas = o.Get<Canvas>();
  if (canvas && !canvas->enabled) return;
  const char* kind = KindOf(o);
  if (kind && scene.ui().IsShown(o)) {
    auto* button = o.Get<Button>();
    out << o.name() << '\t' << kind << '\t'
        << (button ? (button->interactable ? "yes" : "no") : "-") << '\t' << Escaped(TextOf(o));
    if (screen) {
      Rect r = scene.ui().ScreenRect(o, *screen);
      out << '\t' << r.x << ' ' << r.y << ' ' << r.width << ' ' << r.height;
    }
    out << '\n';
  }
  for (const SceneObject* child : o.children())
    if (!child->destroyed()) DumpTree(scene, *child, out, screen);
}

}  // namespace

void DumpUi(const Scene& scene, std::ostream& out, std::optional<Vec2> screenForRectangles) {
  for (const SceneObject* o : scene.Objects())
    if (!o->parent() && !o->destroyed()) DumpTree(scene, *o, out, screenForRectangles);
}

}  // namespace mf
