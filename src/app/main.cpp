// Murkfield: command line, then a one-shot store command, a windowed run or a headless run.

#include <iostream>
#include <memory>

#include "app/Application.h"
#include "app/AssetFolder.h"
#include "app/CommandLine.h"
#include "app/PreferencesSetup.h"
#include "platform/TerminalText.h"
#ifdef MURKFIELD_HAS_FRONTEND
#include "app/WindowedApplication.h"
#include "frontend/WindowedRun.h"
#include "render/RenderBenchmark.h"
#include "ui/ControlInput.h"
#endif

int main(int argc, char** argv) {
  auto parsed = mf::ParseCommandLine(argc, argv);
  if (auto* error = std::get_if<mf::CommandLineError>(&parsed)) {
    std::cerr << "murkfield: " << mf::TerminalText::Escaped(error->message) << "\n"
              << mf::UsageText();
    return 2;
  }
  auto& options = std::get<mf::Options>(parsed);
  if (options.help) {
    std::cout << mf::UsageText();
    return 0;
  }
  if (int done = mf::RunPreferencesCommand(options); done >= 0) return done;
  mf::AssetFolder assets = mf::FindAssetFolder(options.assetsDir, mf::ExecutablePath(argv[0]),
                                               MURKFIELD_BUILT_FROM_DATA);
  if (!assets.error.empty()) {
    std::cerr << "murkfield: " << assets.error << "\n";
    return 1;
  }
  options.assetsDir = assets.path.string();
  auto app = std::make_unique<mf::Application>(options);
  if (int failed = app->CheckSceneData()) return failed;
#ifdef MURKFIELD_HAS_FRONTEND
  if (!options.headless) {
    mf::ControlInput::selectionLog = options.verbose ? &std::cout : nullptr;
    if (options.benchRender) return mf::RunRenderBenchmark(options);
    return mf::RunWindowed(std::make_unique<mf::WindowedApplication>(std::move(app)));
  }
#endif
  if (int failed = app->Prepare()) return failed;
  return app->RunHeadless();
}
