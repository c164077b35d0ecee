#include "ui/SaveNotice.h"

#include <array>
#include <string>

#include "platform/Game.h"
#include "platform/UiElements.h"
#include "store/PrefKeys.h"
#include "text/LanguageCodes.h"

namespace mf {

namespace {

constexpr int kAboveEverything = 1000;

// The notice's two lines in the languages' column order ("en", "ru", "es", "pr", "de", "fr",
// "it", "jp", "kr"). They are the same in both scenes, so they live here rather than in either
// scene's table.
constexpr std::array<const char*, LanguageCodes::kCodes.size()> kHeldUpTexts = {
    "Progress is not being saved right now",
    "Прогресс сейчас не сохраняется",
    "El progreso no se está guardando ahora",
    "O progresso não está sendo salvo agora",
    "Der Fortschritt wird gerade nicht gespeichert",
    "La progression n'est pas enregistrée pour le moment",
    "I progressi non vengono salvati in questo momento",
    "現在、進行状況が保存されていません",
    "지금은 진행 상황이 저장되지 않습니다"};
constexpr std::array<const char*, LanguageCodes::kCodes.size()> kResumedTexts = {
    "Progress is being saved again",
    "Прогресс снова сохраняется",
    "El progreso vuelve a guardarse",
    "O progresso voltou a ser salvo",
    "Der Fortschritt wird wieder gespeichert",
    "La progression est de nouveau enregistrée",
    "I progressi vengono di nuovo salvati",
    "進行状況の保存を再開しました",
    "진행 상황이 다시 저장됩니다"};

constexpr std::array<const char*, LanguageCodes::kCodes.size()> kLostTexts = {
    "Progress could not be saved",
    "Не удалось сохранить прогресс",
    "No se pudo guardar el progreso",
    "Não foi possível salvar o progresso",
    "Der Fortschritt konnte nicht gespeichert werden",
    "La progression n'a pas pu être enregistrée",
    "Non è stato possibile salvare i progressi",
    "進行状況を保存できませんでした",
    "진행 상황을 저장하지 못했습니다"};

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
  backing.enabled = label_->enabled = false;
}

void SaveNotice::Update() {
  const bool heldUp = game().prefs.savingHeldUp();
  const float now = game().clock.now;
  if (heldUp != heldUp_) {
    heldUp_ = heldUp;
    Show(heldUp ? kHeldUpTexts : kResumedTexts);
    hideAt_ = heldUp ? 0 : now + kResumedSeconds;
  } else if (hideAt_ > 0 && now >= hideAt_) {
    hideAt_ = 0;
    label_->enabled = false;
    if (auto* backing = label_->gameObject().Get<Image>()) backing->enabled = false;
  }
}

void SaveNotice::ShowLost() {
  hideAt_ = 0;
  Show(kLostTexts);
}

void SaveNotice::Show(const std::array<const char*, 9>& texts) {
  auto column = LanguageCodes::ColumnOf(game().prefs.GetString(PrefKeys::kLanguage), texts.size());
  label_->text = texts[column.value_or(0)];
  label_->enabled = true;
  if (auto* backing = label_->gameObject().Get<Image>()) backing->enabled = true;
}

}  // namespace mf
