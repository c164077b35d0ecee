#include "services/ServiceOverlay.h"

#include "platform/Component.h"
#include "platform/Game.h"
#include "platform/Scene.h"
#include "store/PrefKeys.h"
#include "text/GameTexts.h"
#include "text/GameplayTranslate.h"
#include "text/MenuTranslate.h"

namespace mf {

namespace {

constexpr Color kShade{0, 0, 0, 0.6f};

// What the back key does while the form is open. The scene's own back handling runs it, so the
// key reaches the form and nothing beneath it whichever step of the frame reads the key.
class FormBackAction final : public ComponentOf<FormBackAction> {
 public:
  std::function<void()> onBack;
};

RectTransform& Place(SceneObject& o, Vec2 offset, Vec2 size) {
  auto& rect = o.Add<RectTransform>();
  rect.offset = offset;
  rect.size = size;
  return rect;
}

}  // namespace

SceneObject& ServiceOverlay::Open(Scene& scene, const std::string& name, Vec2 size,
                                  Color panelColor, std::function<void()> onBack) {
  Close(scene, name);
  SceneObject& root = scene.Create(name);
  root.SetTag(kTag);
  root.Add<FormBackAction>().onBack = std::move(onBack);
  root.Add<RectTransform>().stretch = true;
  root.Add<Canvas>().sortOrder = kSortOrder;
  SceneObject& shade = scene.Create(name + "Shade", &root);
  shade.Add<RectTransform>().stretch = true;
  shade.Add<Image>().color = kShade;
  shade.Add<Button>();  // takes the presses meant for anything beneath
  SceneObject& panel = scene.Create(name + "Panel", &root);
  Place(panel, {}, size);
  auto& image = panel.Add<Image>();
  image.sprite = "panel";  // an unknown sprite: a rounded rectangle
  image.color = panelColor;
  panel.Add<Button>();
  // A dialog of the scene like its own, over the dialogs opened before it: only the form's buttons
  // take presses, whatever dialog (the settings) it opened from. The back key reaches the form
  // through TakeBackKey, before the scene's dialogs.
  scene.ui().AddDialog(name, {}, "");
  return panel;
}

void ServiceOverlay::OnUprightPhone(SceneObject& element, Vec2 offset, Vec2 size) {
  if (auto* rect = element.Get<RectTransform>())
    rect->uprightPhone = RectPlacement{{0.5f, 0.5f}, {0.5f, 0.5f}, offset, size};
}

void ServiceOverlay::OnSidewaysPhone(SceneObject& element, float y, float height) {
  if (auto* rect = element.Get<RectTransform>())
    rect->sidewaysPhone = RectPlacement{{0.5f, 0.5f},
                                        {0.5f, 0.5f},
                                        {rect->offset.x, y},
                                        Vec2{rect->size.x, height > 0 ? height : rect->size.y}};
}

void ServiceOverlay::Close(Scene& scene, const std::string& name) {
  if (SceneObject* open = scene.Find(name)) scene.Destroy(*open);
}

bool ServiceOverlay::IsOpen(const Scene& scene, const std::string& name) {
  return scene.Find(name) != nullptr;
}

bool ServiceOverlay::AnyOpen(const Scene& scene) { return scene.FindWithTag(kTag) != nullptr; }

bool ServiceOverlay::TakeBackKey(Scene& scene) {
  SceneObject* top = nullptr;
  for (SceneObject* form : scene.FindAllWithTag(kTag))
    if (!top || form->serial() > top->serial()) top = form;
  if (!top) return false;
  // Copied out: the action usually closes the form, which removes the component holding it.
  std::function<void()> onBack = top->Get<FormBackAction>()->onBack;
  if (onBack) onBack();
  return true;
}

Text& ServiceOverlay::AddText(SceneObject& panel, const std::string& name, const std::string& text,
                              Vec2 offset, Vec2 size, float fontSize, TextAlign align) {
  SceneObject& o = panel.scene().Create(name, &panel);
  Place(o, offset, size);
  auto& label = o.Add<Text>();
  label.text = text;
  label.fontSize = fontSize;
  label.align = align;
  return label;
}

Image& ServiceOverlay::AddImage(SceneObject& panel, const std::string& name,
                                const std::string& sprite, Color color, Vec2 offset, Vec2 size) {
  SceneObject& o = panel.scene().Create(name, &panel);
  Place(o, offset, size);
  auto& image = o.Add<Image>();
  image.sprite = sprite;
  image.color = color;
  return image;
}

SceneObject& ServiceOverlay::AddButton(SceneObject& panel, const std::string& name,
                                       const std::string& caption, Vec2 offset, Vec2 size,
                                       Color color, std::function<void()> onClick) {
  SceneObject& o = panel.scene().Create(name, &panel);
  Place(o, offset, size);
  auto& image = o.Add<Image>();
  image.sprite = "button";  // an unknown sprite: a rounded rectangle
  image.color = color;
  auto& button = o.Add<Button>();
  button.onClick = "OnClick" + name;
  panel.scene().ui().Bind(button.onClick, std::move(onClick));
  SceneObject& label = panel.scene().Create(name + "Caption", &o);
  label.Add<RectTransform>().stretch = true;
  auto& text = label.Add<Text>();
  text.text = caption;
  text.fontSize = 34;
  return o;
}

std::string ServiceOverlay::TextOf(const Scene& scene, std::string_view key) {
  if (std::string text = MenuTranslate::ActiveText(scene, key); !text.empty()) return text;
  if (std::string text = GameplayTranslate::ActiveText(scene, key); !text.empty()) return text;
  // The reward clip plays in both scenes and its texts are the city's: in the menu they are read
  // from the city's table in the stored language.
  return GameTexts::TextIn(GameplayTranslate::kTextTable, key,
                           scene.game().prefs.GetString(PrefKeys::kLanguage));
}

}  // namespace mf
