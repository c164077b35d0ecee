#pragma once
// The saved level of the browser game: one entry of the page's local storage,
// "murkfield.savedLevel", apart from the preferences' document; a level put aside goes to
// "murkfield.savedLevel.aside". The page's storage has no appending, so each save writes the whole
// text, which one setItem() stores whole or not at all.

#include "platform/SavedLevelStore.h"

namespace mf {

class BrowserSavedLevel final : public SavedLevelStore {
 public:
  BrowserSavedLevel();

  std::optional<std::string> Load() const override { return text_; }
  bool Append(const std::string& part, bool first) override;
  void Clear() override;
  void PutAside() override;

 private:
  std::optional<std::string> text_;  // what the storage holds
};

}  // namespace mf
