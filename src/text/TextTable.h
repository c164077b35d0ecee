#pragma once
// The shared workings of a text table component: rows that tie a key to the component's active
// text field and to the labels it fills. The texts themselves are data (data/text/<code>.po,
// under the table's name `Owner::kTextTable`); copying a language into the active texts,
// writing the labels and looking a key up are the same for every table.

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/Scene.h"
#include "platform/UiElements.h"
#include "text/GameTexts.h"

namespace mf {

// A text with a number slot "{n}" gets the number where its language puts it ("Reward in 7 s",
// "報酬まであと7秒"); a text without the slot gets it after a space.
inline std::string WithNumber(std::string_view text, long long number) {
  static constexpr std::string_view kSlot = "{n}";
  const std::string digits = std::to_string(number);
  const std::size_t at = text.find(kSlot);
  if (at == std::string_view::npos) return std::string(text) + " " + digits;
  return std::string(text.substr(0, at)) + digits + std::string(text.substr(at + kSlot.size()));
}

template <class Owner>
class TextTable {
 public:
  struct Row {
    std::string Owner::*active;
    std::string_view key;
    std::vector<std::string_view> labels;

    // The row's text in the language of `column`; null when that language has none of its own
    // (it then leaves the active text as it was).
    const char* Text(std::size_t column) const {
      const std::string* text = GameTexts::Current().Find(Owner::kTextTable, key, column);
      return text ? text->c_str() : nullptr;
    }
  };
  using Rows = std::vector<Row>;

  static void ApplyColumn(Owner& owner, const Rows& rows, std::size_t column) {
    for (const Row& row : rows)
      if (const char* text = row.Text(column)) owner.*row.active = text;
  }

  // Labels are found among all the scene's objects, hidden ones included, so that a dialog shown
  // later already speaks the language; labels the scene lacks are skipped.
  static void WriteLabels(const Owner& owner, const Scene& scene, const Rows& rows) {
    std::unordered_multimap<std::string_view, Text*> labels;
    for (SceneObject* object : scene.Objects()) {
      if (object->destroyed()) continue;
      if (Text* text = object->Get<Text>()) labels.emplace(object->name(), text);
    }
    for (const Row& row : rows)
      for (std::string_view label : row.labels) {
        auto [first, last] = labels.equal_range(label);
        for (auto it = first; it != last; ++it) it->second->text = owner.*row.active;
      }
  }

  static const std::string& Lookup(const Owner& owner, const Rows& rows, std::string_view key) {
    static const std::string kNone;
    for (const Row& row : rows)
      if (row.key == key) return owner.*row.active;
    return kNone;
  }
};

}  // namespace mf
