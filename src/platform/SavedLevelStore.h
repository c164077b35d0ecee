#pragma once
// Where the running level is kept between runs of the game, apart from the preferences: one text
// that a save adds to a part at a time. Each Append() is one write of its own: after a kill the
// store holds every part whose Append() returned true and nothing of one that did not.

#include <optional>
#include <string>

namespace mf {

class SavedLevelStore {
 public:
  virtual ~SavedLevelStore() = default;
  // The saved level's whole text, or nothing when no level is saved.
  virtual std::optional<std::string> Load() const = 0;
  // Adds `part` at the end of the saved text; `first` replaces whatever was saved before in the
  // same write. False when the part cannot be written (the saved text is then as it was).
  virtual bool Append(const std::string& part, bool first) = 0;
  // Ends the saved level: the next start finds none.
  virtual void Clear() = 0;
  // Keeps the saved text where no start looks for it (for a look at what went wrong) and clears
  // it; an earlier text put aside is replaced.
  virtual void PutAside() = 0;
};

// The saved level in memory: tests, and runs that keep nothing.
class MemorySavedLevel final : public SavedLevelStore {
 public:
  std::optional<std::string> Load() const override { return text_; }
  bool Append(const std::string& part, bool first) override {
    if (first || !text_) text_.emplace();
    *text_ += part;
    return true;
  }
  void Clear() override { text_.reset(); }
  void PutAside() override {
    aside = text_;
    text_.reset();
  }
  std::optional<std::string> aside;

 private:
  std::optional<std::string> text_;
};

}  // namespace mf
