#pragma once
// The forms of the local service providers (the reward clip, the leaderboard screen, the consent
// form, the review dialog), drawn with the game's own interface elements over whichever scene is
// running. A form is a canvas above every other one, a shade over the whole screen whose button
// takes every press (so nothing beneath the form can be reached, the menu's map included), and a
// centred panel with labels, images and buttons. The back key is the form's while it is open:
// each scene's back handling hands it to TakeBackKey first. Closing a form removes it from the
// scene.

#include <functional>
#include <string>
#include <string_view>

#include "platform/Math.h"
#include "platform/UiElements.h"

namespace mf {

class Scene;
class SceneObject;

class ServiceOverlay {
 public:
  static constexpr int kSortOrder = 100;  // above every layout canvas

  static constexpr const char* kTag = "ServiceForm";

  // Opens the form `name` with a panel of `size` reference units; an open form of that name is
  // replaced. The back key runs `onBack` while the form is open (nothing when it is empty), through
  // TakeBackKey. Returns the panel, to which the Add
  // operations attach.
  static SceneObject& Open(Scene& scene, const std::string& name, Vec2 size, Color panel,
                           std::function<void()> onBack = {});
  static void Close(Scene& scene, const std::string& name);
  static bool IsOpen(const Scene& scene, const std::string& name);
  static bool AnyOpen(const Scene& scene);
  // The back key went down: the topmost open form (the last opened) runs its back action. True
  // when a form is open, so the scene's back handling stops there.
  static bool TakeBackKey(Scene& scene);

  // Offsets are from the panel's centre, in reference units, y downwards.
  static Text& AddText(SceneObject& panel, const std::string& name, const std::string& text,
                       Vec2 offset, Vec2 size, float fontSize, TextAlign align = TextAlign::Centre);
  static Image& AddImage(SceneObject& panel, const std::string& name, const std::string& sprite,
                         Color color, Vec2 offset, Vec2 size);
  // A button with a caption; a click runs `onClick` (bound under "OnClick" + name).
  static SceneObject& AddButton(SceneObject& panel, const std::string& name,
                                const std::string& caption, Vec2 offset, Vec2 size, Color color,
                                std::function<void()> onClick);

  // The element's place on an upright phone, whose screen is 720 units across: offset from its
  // parent's centre (the panel's, or the screen's for the panel) and size, in reference units.
  static void OnUprightPhone(SceneObject& element, Vec2 offset, Vec2 size);
  // The element's place on a phone held sideways, whose screen is 720 units high: its own x and
  // width, `y` from its parent's centre, and `height` high (its own height where 0).
  static void OnSidewaysPhone(SceneObject& element, float y, float height = 0);

  // The active text of a key of the scene's text table (the menu's or the city's), else the city
  // table's text in the stored language; empty for a key neither table has.
  static std::string TextOf(const Scene& scene, std::string_view key);
};

}  // namespace mf
