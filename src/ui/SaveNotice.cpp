#include "ui/SaveNotice.h"

#include <string>

#include "platform/Game.h"
#include "platform/UiElements.h"
#include "store/PrefKeys.h"
#include "text/NoticeTexts.h"

namespace mf {

namespace {

constexpr int kAboveEverything = 1000;

}  // namespace

void SaveNotice::Awake() {
  Scene& s = scene();
  SceneObject& canvas = s.Create("SavingNoticeCanvas");
  canvas.Add<RectTransform>().stretch = true;
  canvas.Add<Canvas>().sortOrder = kAboveEverything;
  SceneObject& line = s.Create(std::string(kLabelName), &canvas);
  auto& rect = line.Add<RectTransform>();
  rect.anchor = rect.pivot = {0.5f, 0};  // top centre, just below the menu's banner
  rect.size = {1400, 70};
  rect.offset = {0, 215};
  Image& backing = line.Add<Image>();
  backing.color = {0.55f, 0.08f, 0.05f, 0.9f};
  label_ = &line.Add<Text>();
  label_->fontSize = 40;
  // Since heldUp_ starts out false too, nothing shows until saving is first held up.
  backing.enabled = label_->enabled = false;
}

void SaveNotice::Update() {
  const bool heldUp = game().prefs.savingHeldUp();
  const float now = game().clock.now;
  if (heldUp != heldUp_) {
    heldUp_ = heldUp;
    Show(heldUp ? NoticeText::SavingHeldUp : NoticeText::SavingResumed);
    hideAt_ = heldUp ? 0 : now + kResumedSeconds;
  } else if (hideAt_ > 0 && now >= hideAt_) {
    hideAt_ = 0;
    label_->enabled = false;
    if (auto* backing = label_->gameObject().Get<Image>()) backing->enabled = false;
  }
}

void SaveNotice::ShowLost() {
  hideAt_ = 0;
  Show(NoticeText::SavingLost);
}

void SaveNotice::Show(NoticeText text) {
  label_->text = NoticeTextFor(text, game().prefs.GetString(PrefKeys::kLanguage));
  label_->enabled = true;
  if (auto* backing = label_->gameObject().Get<Image>()) backing->enabled = true;
}

}  // namespace mf
