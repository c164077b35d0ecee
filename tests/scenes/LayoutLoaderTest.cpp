// Damaged layout files: every error names the file and the element, and nesting has a limit.

#include <gtest/gtest.h>

#include <string>

#include "platform/Game.h"
#include "platform/UiElements.h"
#include "scenes/LayoutLoader.h"

namespace mf {
namespace {

// Builds depth elements E0, E1 and so on, each the only child of the one before, with Leaf
// innermost: Nested(2) gives E0, E1, Leaf, which is three levels.
std::string Nested(int depth) {
  std::string text;
  for (int i = 0; i < depth; ++i)
    text += R"({"name": "E)" + std::to_string(i) + R"(", "children": [)";
  text += R"({"name": "Leaf"})";
  for (int i = 0; i < depth; ++i) text += "]}";
  return text;
}

struct Layout {
  MemoryPreferences prefs;
  Device device;
  // Game takes prefs and device, and scene takes game, so the declaration order is also the
  // required construction order.
  Game game{prefs, device};
  Scene scene{game, 0};

  // The error of loading the elements, or empty when they loaded.
  std::string Load(const std::string& elements) {
    try {
      LoadLayoutText(scene, R"({"elements": [)" + elements + "]}", "city/40-panel.json");
    } catch (const LayoutError& e) {
      return e.what();
    }
    return {};
  }
};

// A new Layout for each call keeps elements of an earlier case out of the scene.
std::string Load(const std::string& elements) { return Layout().Load(elements); }

TEST(LayoutLoader, ErrorsNameTheFileAndTheElement) {
  struct Case {
    std::string elements;
    std::string error;  // what the message says after the file's name
  };
  const Case cases[] = {
      {R"({"name": "Panel", "image": {"color": "#zzzzzz"}})", "element Panel: bad colour #zzzzzz"},
      {R"({"name": "Panel", "text": {"color": "#12345"}})", "element Panel: bad colour #12345"},
      {R"({"name": "Panel", "children": [{"name": "Label", "text": {"fontSize": "big"}}]})",
       "element Label: "},
      {R"({"name": "Panel", "rect": {"size": [1]}})", "element Panel: expected [x, y]"},
      {R"({"name": "Panel", "parent": "Nowhere"})", "element Panel: no parent named Nowhere"},
      {R"({"name": "Panel", "active": 3})", "element Panel: "},
      {R"({"tag": "x"})", "an element without a name at the top level"},
      {R"({"name": "Panel", "children": [7]})", "an element without a name inside Panel"},
      {Nested(100000), "elements nested deeper than 32 inside E31"},
  };
  for (const Case& c : cases) {
    std::string error = Load(c.elements);
    // Searching backwards from position 0 can match only at the start, so a case may give just the
    // first part of a message.
    EXPECT_EQ(error.rfind("city/40-panel.json: " + c.error, 0), 0u) << error;
  }
}

TEST(LayoutLoader, ReadsColoursAndNestingWithinTheLimit) {
  Layout layout;
  // The 31 nested elements plus Leaf make 32 levels, the deepest that loads; one more would fail
  // inside E31.
  ASSERT_EQ(layout.Load(Nested(31) + R"(, {"name": "Panel", "image": {"color": "#FF0033cc"}})"),
            "");
  SceneObject* leaf = layout.scene.Find("Leaf");
  ASSERT_NE(leaf, nullptr);
  EXPECT_EQ(leaf->parent()->name(), "E30");
  // Each channel is two hex digits, in either letter case, over 255: 33 is 51 / 255 = 0.2, and the
  // last pair, cc, is alpha, 204 / 255 = 0.8.
  Color c = layout.scene.Find("Panel")->Get<Image>()->color;
  EXPECT_FLOAT_EQ(c.r, 1);
  EXPECT_FLOAT_EQ(c.g, 0);
  EXPECT_FLOAT_EQ(c.b, 0.2f);
  EXPECT_FLOAT_EQ(c.a, 0.8f);
}

}  // namespace
}  // namespace mf
