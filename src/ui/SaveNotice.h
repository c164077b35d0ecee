#pragma once
// A line across the top of the screen that tells the player when progress is not being saved
// (another program holds the save file, or it cannot be written): it stays up while that lasts,
// and when saving works again it says so for a few seconds, in the stored interface language.
// When the game ends with progress it could not save, the line says that it is lost.
// Both scenes carry one; it makes its own canvas and label.

#include <string_view>

#include "platform/Component.h"
#include "text/NoticeTexts.h"

namespace mf {

struct Text;

class SaveNotice final : public ComponentOf<SaveNotice> {
 public:
  static constexpr std::string_view kLabelName = "SavingNoticeText";
  static constexpr float kResumedSeconds = 4;

  void Awake() override;
  void Update() override;
  // Says that progress could not be saved before the game ended; it stays up.
  void ShowLost();

 private:
  // Shows the line of the stored language (English for a code it has no column for).
  void Show(NoticeText text);

  Text* label_ = nullptr;
  bool heldUp_ = false;  // what the label last said
  float hideAt_ = 0;     // when the "saved again" line goes; 0 while none is up
};

}  // namespace mf
