#include "scenes/LayoutLoader.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "platform/Scene.h"
#include "platform/UiElements.h"

namespace mf {

namespace {

using nlohmann::json;

// The length and digit checks come first, so std::stoul never sees a sign, a blank or a short
// pair, some of which it would accept. "#ff8000" has 7 characters and gives 1, 128/255 = 0.502, 0
// and alpha 1; "#ff800080" has 9 and takes its alpha, 0.502, from the last pair. The short form
// "#f80" is refused.
Color ParseColor(const json& j) {
  std::string s = j.get<std::string>();
  if (s.size() != 7 && s.size() != 9) throw LayoutError("bad colour " + s);
  if (s[0] != '#' || s.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
    throw LayoutError("bad colour " + s);
  auto channel = [&](size_t at) {
    return float(std::stoul(s.substr(at, 2), nullptr, 16)) / 255.0f;
  };
  return {channel(1), channel(3), channel(5), s.size() == 9 ? channel(7) : 1.0f};
}

// Takes exactly two entries: [1] and [1, 2, 3] are refused with the value quoted, and a string as
// an entry throws from the JSON library.
Vec2 ParseVec2(const json& j) {
  if (!j.is_array() || j.size() != 2) throw LayoutError("expected [x, y], got " + j.dump());
  return {j[0].get<float>(), j[1].get<float>()};
}

// An absent key leaves `out` untouched, so the defaults of a layout are the initial values of the
// components themselves. A key that is present must convert: "fontSize": "big" throws and does not
// fall back to the default.
template <class T>
void ReadIf(const json& j, const char* key, T& out) {
  if (j.contains(key)) out = j.at(key).get<T>();
}

void ReadEnabled(const json& j, Component& c) { ReadIf(j, "enabled", c.enabled); }

// Matches the whole word, case included, so "Left" is an error and not a silent default; ParseFill
// works the same way.
TextAlign ParseAlign(const std::string& s) {
  if (s == "left") return TextAlign::Left;
  if (s == "right") return TextAlign::Right;
  if (s == "centre" || s == "center") return TextAlign::Centre;
  throw LayoutError("bad align " + s);
}

FillMethod ParseFill(const std::string& s) {
  if (s == "horizontal") return FillMethod::Horizontal;
  if (s == "vertical") return FillMethod::Vertical;
  if (s == "radial") return FillMethod::Radial;
  throw LayoutError("bad fillMethod " + s);
}

// Another placement of a rectangle under `key` ("narrow", "tall", "uprightPhone",
// "sidewaysPhone"), perhaps with a size of its own; what it leaves out is the rectangle's own (the
// pivot follows the anchor).
std::optional<RectPlacement> ParsePlacement(const json& r, const char* key,
                                            const RectTransform& rt) {
  if (!r.contains(key)) return std::nullopt;
  const json& n = r.at(key);
  // Copies the rectangle as it is at the time of the call, so its own fields must be read before
  // this. The size is not copied: it stays empty unless the block gives one.
  RectPlacement p{rt.anchor, rt.pivot, rt.offset, std::nullopt};
  // An anchor given here replaces the pivot too, even one the rectangle set for itself. With
  // anchor [0, 1] and pivot [0.5, 1] outside, a block with only "anchor": [1, 1] ends with pivot
  // (1, 1), while one with only "offset" keeps (0.5, 1).
  if (n.contains("anchor")) p.anchor = p.pivot = ParseVec2(n.at("anchor"));
  if (n.contains("pivot")) p.pivot = ParseVec2(n.at("pivot"));
  if (n.contains("offset")) p.offset = ParseVec2(n.at("offset"));
  if (n.contains("size")) p.size = ParseVec2(n.at("size"));
  return p;
}

void BuildComponents(SceneObject& o, const json& j) {
  auto& rt = o.Add<RectTransform>();
  if (j.contains("rect")) {
    const json& r = j.at("rect");
    if (r.contains("anchor")) rt.anchor = ParseVec2(r.at("anchor"));
    if (r.contains("pivot"))
      rt.pivot = ParseVec2(r.at("pivot"));
    else
      rt.pivot = rt.anchor;
    if (r.contains("offset")) rt.offset = ParseVec2(r.at("offset"));
    if (r.contains("size")) rt.size = ParseVec2(r.at("size"));
    ReadIf(r, "stretch", rt.stretch);
    rt.narrow = ParsePlacement(r, "narrow", rt);
    rt.tall = ParsePlacement(r, "tall", rt);
    rt.uprightPhone = ParsePlacement(r, "uprightPhone", rt);
    rt.sidewaysPhone = ParsePlacement(r, "sidewaysPhone", rt);
  }
  if (j.contains("canvas")) {
    const json& c = j.at("canvas");
    auto& canvas = o.Add<Canvas>();
    ReadIf(c, "sortOrder", canvas.sortOrder);
    ReadEnabled(c, canvas);
  }
  if (j.contains("image")) {
    const json& c = j.at("image");
    auto& image = o.Add<Image>();
    ReadIf(c, "sprite", image.sprite);
    if (c.contains("color")) image.color = ParseColor(c.at("color"));
    ReadIf(c, "fill", image.fillAmount);
    if (c.contains("fillMethod"))
      image.fillMethod = ParseFill(c.at("fillMethod").get<std::string>());
    ReadEnabled(c, image);
  }
  if (j.contains("text")) {
    const json& c = j.at("text");
    auto& text = o.Add<Text>();
    ReadIf(c, "text", text.text);
    ReadIf(c, "fontSize", text.fontSize);
    if (c.contains("color")) text.color = ParseColor(c.at("color"));
    if (c.contains("align")) text.align = ParseAlign(c.at("align").get<std::string>());
    ReadIf(c, "wrap", text.wrap);
    ReadEnabled(c, text);
  }
  if (j.contains("button")) {
    const json& c = j.at("button");
    auto& button = o.Add<Button>();
    ReadIf(c, "interactable", button.interactable);
    ReadIf(c, "onClick", button.onClick);
    ReadIf(c, "onPress", button.onPress);
    ReadIf(c, "onRelease", button.onRelease);
    ReadEnabled(c, button);
  }
  if (j.contains("slider")) {
    const json& c = j.at("slider");
    auto& slider = o.Add<Slider>();
    ReadIf(c, "value", slider.value);
    ReadIf(c, "min", slider.minValue);
    ReadIf(c, "max", slider.maxValue);
    ReadIf(c, "interactable", slider.interactable);
    if (c.contains("fillColor")) slider.fillColor = ParseColor(c.at("fillColor"));
    if (c.contains("backColor")) slider.backColor = ParseColor(c.at("backColor"));
    ReadEnabled(c, slider);
  }
}

// Deeper than any interface needs, and shallow enough for the builder's recursion.
constexpr int kMaxNesting = 32;

// Runs one step of building the element `name`; its errors name the element.
template <class Step>
void AsElement(const std::string& name, Step step) {
  try {
    step();
  } catch (const std::exception& e) {
    // Errors of the JSON library derive from std::exception too, so a wrong type inside an element
    // also leaves as a LayoutError with the element's name in front.
    throw LayoutError("element " + name + ": " + e.what());
  }
}

// The parent must exist already, made by an earlier file or earlier in this one. When several
// objects share the name, an active one wins over an inactive one.
SceneObject* FindParent(Scene& scene, const std::string& parentName) {
  if (SceneObject* found = scene.Find(parentName)) return found;
  // Find() skips inactive objects; a layout may attach to one that starts hidden.
  for (SceneObject* o : scene.Objects())
    if (o->name() == parentName) return o;
  throw LayoutError("no parent named " + parentName);
}

void BuildElement(Scene& scene, const json& j, SceneObject* parent, int depth) {
  // Worked out before the checks, because an element without a name can be located only by what
  // surrounds it.
  std::string where = parent ? " inside " + parent->name() : " at the top level";
  // Top-level elements have depth 0, so depths 0 to 31 are built and the 33rd level throws before
  // its object is created.
  if (depth >= kMaxNesting)
    throw LayoutError("elements nested deeper than " + std::to_string(kMaxNesting) + where);
  if (!j.is_object() || !j.contains("name") || !j.at("name").is_string())
    throw LayoutError("an element without a name" + where);
  std::string name = j.at("name").get<std::string>();
  SceneObject* o = nullptr;
  AsElement(name, [&] {
    // "parent" counts only at the top level; on a nested element it is ignored, since the
    // enclosing element is already the parent. The lookup sits inside AsElement so that an unknown
    // parent is reported together with the element that asked for it.
    if (!parent && j.contains("parent"))
      parent = FindParent(scene, j.at("parent").get<std::string>());
    o = &scene.Create(name, parent);
    if (j.contains("tag")) o->SetTag(j.at("tag").get<std::string>());
    BuildComponents(*o, j);
  });
  // Kept outside AsElement, so an error deep in the tree names the child it happened in and not
  // the whole chain of its ancestors.
  if (j.contains("children"))
    for (const json& child : j.at("children")) BuildElement(scene, child, o, depth + 1);
  // The flag is set after the children, so an element with "active": false still gets its full
  // subtree while active. Later elements can attach to it through the second search in FindParent.
  AsElement(name, [&] {
    if (j.contains("active")) o->SetActive(j.at("active").get<bool>());
  });
}

}  // namespace

void LoadLayoutText(Scene& scene, const std::string& text, const std::string& sourceName) {
  try {
    // Malformed text and a missing "elements" key both throw from the JSON library and are
    // rethrown below with the source's name. A bad colour in an element Title comes out as
    // "menu.json: element Title: bad colour #12" when the source is menu.json.
    json doc = json::parse(text);
    for (const json& element : doc.at("elements")) BuildElement(scene, element, nullptr, 0);
  } catch (const LayoutError& e) {
    throw LayoutError(sourceName + ": " + e.what());
  } catch (const json::exception& e) {
    throw LayoutError(sourceName + ": " + e.what());
  }
}

void LoadLayoutFolder(Scene& scene, const std::filesystem::path& folder) {
  // The error code keeps is_directory from throwing its own exception, so a path that cannot be
  // examined is reported as a missing folder.
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec))
    throw LayoutError("no layout folder " + folder.string());
  std::vector<std::filesystem::path> files;
  // Subfolders are not entered, and the extension is compared exactly, so a file ending in ".JSON"
  // is left out.
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  // directory_iterator gives no fixed order, while a file may attach to elements of an earlier
  // one. The order is that of text, not numbers: "10.json" comes before "2.json".
  std::sort(files.begin(), files.end());
  for (const auto& file : files) {
    std::ifstream in(file);
    if (!in) throw LayoutError("cannot read " + file.string());
    std::stringstream buffer;
    buffer << in.rdbuf();
    // An empty file arrives here as an empty string, which is not valid JSON, so it is an error
    // too.
    LoadLayoutText(scene, buffer.str(), file.string());
  }
}

}  // namespace mf
