#pragma once
// The application as the window front end sees it (frontend/WindowedProgram): its options turned
// into the window's, and the saved full-screen setting and the screenshot folder read from the
// store and the data folder the application uses.

#include <memory>

#include "app/Application.h"
#include "frontend/WindowedProgram.h"

namespace mf {

class WindowedApplication final : public WindowedProgram {
 public:
  explicit WindowedApplication(std::unique_ptr<Application> app);

  const WindowedRunOptions& windowOptions() const override { return options_; }
  int Prepare(std::unique_ptr<Device> device, std::unique_ptr<PreferencesStore> store,
              std::unique_ptr<SavedLevelStore> savedLevel,
              std::shared_ptr<LevelResults> levelResults) override {
    return app_->Prepare(std::move(device), std::move(store), std::move(savedLevel),
                         std::move(levelResults));
  }
  Game& game() override { return app_->game(); }
  bool SavedFullscreen() override;
  std::filesystem::path ScreenshotFolder(std::string* error) const override;
  void StepFrame(float dt) override { app_->StepFrame(dt); }
  void SetHidden(bool hidden) override { app_->SetHidden(hidden); }
  bool Finished() const override { return app_->Finished(); }
  void Finish() override { app_->Finish(); }
  int exitCode() const override { return app_->exitCode(); }
  bool progressLost() const override { return app_->progressLost(); }
  bool ShowLostProgress() override;

 private:
  std::unique_ptr<Application> app_;
  WindowedRunOptions options_;
};

}  // namespace mf
