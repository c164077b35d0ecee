#include "app/AssetFolder.h"

#include <system_error>

#include "platform/TerminalText.h"
#include "text/LanguageCodes.h"

namespace mf {

namespace fs = std::filesystem;

namespace {

std::string Quoted(const fs::path& path) {
  return "'" + TerminalText::Escaped(path.string()) + "'";
}

// One line: the folder and the first missing file, with how many more are missing.
std::string DescribeMissing(const fs::path& folder, const std::vector<std::string>& missing) {
  std::error_code ec;
  // A folder that does not exist is reported first, without reading `missing`; past this point the
  // list must not be empty, since front() is taken. Three missing files give the first name "and 2
  // more files".
  if (!fs::is_directory(folder, ec)) return "no scene data folder " + Quoted(folder);
  std::string line = "the scene data folder " + Quoted(folder) + " lacks " + missing.front();
  if (missing.size() > 1) line += " and " + std::to_string(missing.size() - 1) + " more files";
  return line;
}

}  // namespace

const std::vector<std::string>& RequiredAssetFiles() {
  static const std::vector<std::string> files = {
      "menu/00-menu.json",        "menu/10-dialogs.json",       "menu/20-prize-wheel.json",
      "menu/30-settings.json",    "menu/40-star-total.json",    "city/00-hud.json",
      "city/30-camera.json",      "city/39-threats.json",       "city/40-building-panel.json",
      "city/41-build-panel.json", "city/42-powerup-panel.json", "city/43-overlay-buttons.json",
      "city/44-dialogs.json",     "city/45-end-screen.json",    "city/46-speed-bar.json",
      "city/46-tutorial.json",    "city/47-key-help.json",      "city/48-settings.json",
      "city/49-tooltip.json",     "city/50-level-result.json",
  };
  static const std::vector<std::string> withTexts = [] {
    std::vector<std::string> all = files;
    for (std::string_view code : LanguageCodes::kCodes)
      all.push_back("text/" + std::string(code) + ".po");
    return all;
  }();
  return withTexts;
}

std::vector<std::string> MissingAssetFiles(const fs::path& folder) {
  std::vector<std::string> missing;
  // The error_code overload keeps is_regular_file from throwing, so a file that cannot be examined
  // counts as missing.
  std::error_code ec;
  for (const std::string& file : RequiredAssetFiles())
    if (!fs::is_regular_file(folder / file, ec)) missing.push_back(file);
  return missing;
}

AssetFolder FindAssetFolder(const std::string& assetsOption, const fs::path& executable,
                            const fs::path& builtFrom) {
  if (!assetsOption.empty()) {
    auto missing = MissingAssetFiles(assetsOption);
    if (!missing.empty()) return {{}, DescribeMissing(assetsOption, missing) + " (--assets)"};
    return {assetsOption, {}};
  }
  fs::path beside = executable.parent_path();
  // For /opt/m/bin/prog these are /opt/m/bin/data and /opt/m/share/murkfield; the ".." is folded
  // as text, without asking the disk.
  const fs::path candidates[] = {beside / "data",
                                 (beside / ".." / "share" / "murkfield").lexically_normal()};
  const std::string hint = "; pass --assets DIR to name the folder of the scene data";
  // The first folder that stands beside the program is its data, whole or not: a broken copy is
  // named, never replaced by another one.
  std::error_code ec;
  for (const fs::path& candidate : candidates) {
    if (!fs::is_directory(candidate, ec)) continue;
    auto missing = MissingAssetFiles(candidate);
    if (!missing.empty()) return {{}, DescribeMissing(candidate, missing) + hint};
    return {candidate, {}};
  }
  if (!builtFrom.empty() && MissingAssetFiles(builtFrom).empty()) return {builtFrom, {}};
  // Reached only when neither candidate is a directory, so the message names the first one, even
  // if `builtFrom` was given but incomplete.
  return {{}, DescribeMissing(candidates[0], MissingAssetFiles(candidates[0])) + hint};
}

fs::path ExecutablePath(const char* argv0) {
  std::error_code ec;
  fs::path self = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) return self;
  // A relative argv0 is resolved against the current directory, so a change of directory before
  // this call would change the result.
  return fs::absolute(argv0 ? argv0 : "", ec);
}

}  // namespace mf
