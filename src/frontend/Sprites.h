#pragma once
// The interface's icons, drawn from simple vector shapes (circles, rings, rounded boxes, strokes,
// polygons) into one RGBA atlas with premultiplied alpha when the game starts. An Image names its
// icon in `sprite`; the image colour tints it (white keeps the icon's own colours).
//
// Known names: "coin" (also "gold"), "potion" ("cure"), "elixir" ("blue"), "citizen", "police",
// "military", "infected", "zombie", "heart", "skull", "star", "lock", "check", "close", "plus",
// "minus", "arrow_left", "arrow_right", "arrow_up", "arrow_down", "rotate_left", "rotate_right",
// "zoom_in", "zoom_out", "home", "pause", "play", "sound_on", "sound_off", "warning", "video",
// "bomb", "trophy", "gear", "tower", "barricade", "view_2d", "view_3d", "circle", and
// "difficulty_1" to "difficulty_5" (five rising bars, as many lit).
// Any other name is drawn as a plain rounded rectangle in the image colour by the renderer.
// No graphics calls: the renderer uploads the pixels.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace mf {

class Sprites {
 public:
  static constexpr int kCell = 128;  // pixels per icon
  static constexpr int kColumns = 8;

  // Texture coordinates of an icon in the atlas (0..1, v down).
  struct Region {
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
  };

  Sprites();
  // The icon's region, or nullptr when the name is not an icon.
  const Region* Find(std::string_view name) const;
  std::vector<std::string> Names() const;

  int width() const { return width_; }
  int height() const { return height_; }
  const std::vector<uint8_t>& pixels() const { return pixels_; }  // RGBA, premultiplied

 private:
  int width_ = 0, height_ = 0;
  std::vector<uint8_t> pixels_;
  std::map<std::string, Region, std::less<>> regions_;
};

}  // namespace mf
