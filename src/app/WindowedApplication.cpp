#include "app/WindowedApplication.h"

#include <cstdlib>

#include "app/PreferencesSetup.h"
#include "platform/Scene.h"
#include "store/PrefKeys.h"
#include "ui/SaveNotice.h"

namespace mf {

WindowedApplication::WindowedApplication(std::unique_ptr<Application> app) : app_(std::move(app)) {
  const Options& o = app_->options();
  options_ = {.windowWidth = o.windowWidth,
              .windowHeight = o.windowHeight,
              .fullscreen = o.fullscreen,
              .dt = o.dt,
              .screenshotFile = o.screenshotFile,
              .screenshotFrame = o.screenshotFrame};
}

bool WindowedApplication::SavedFullscreen() {
  return PrefKeys::ReadSetting(app_->game().prefs, PrefKeys::kFullscreen) == 1;
}

std::filesystem::path WindowedApplication::ScreenshotFolder(std::string* error) const {
  DataFolder folder =
      ResolveDataFolder(app_->options().dataDir, std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
  if (error) *error = folder.error;
  return folder.error.empty() ? folder.path : std::filesystem::path();
}

bool WindowedApplication::ShowLostProgress() {
  Scene* scene = app_->game().scene();
  SceneObject* internal = scene ? scene->FindWithTag("Internal") : nullptr;
  SaveNotice* notice = internal ? internal->Get<SaveNotice>() : nullptr;
  if (!notice) return false;
  notice->ShowLost();
  return true;
}

}  // namespace mf
