// Finding the scene data beside the program, and the one line that names what is missing.

#include <gtest/gtest.h>

#include <algorithm>

#include "app/AssetFolder.h"
#include "store/TempFolder.h"

namespace mf {
namespace {

namespace fs = std::filesystem;

// Copies the source tree's data folder to `to`, leaving out `skip` (a path inside it, or empty).
void CopyData(const fs::path& to, const std::string& skip = {}) {
  fs::create_directories(to);
  fs::copy(MURKFIELD_DATA_DIR, to, fs::copy_options::recursive);
  if (!skip.empty()) fs::remove(to / skip);
}

TEST(AssetFolder, FoundBesideTheProgramInABuildTreeOrAnInstalledCopy) {
  TempFolder build, installed;
  CopyData(build / "data");
  CopyData(installed / "share/murkfield");
  EXPECT_EQ(FindAssetFolder("", build / "murkfield").path, build / "data");
  AssetFolder found = FindAssetFolder("", installed / "bin/murkfield");
  EXPECT_EQ(found.path, installed / "share/murkfield") << found.error;
  EXPECT_EQ(FindAssetFolder(build.path().string() + "/data", "/nowhere/murkfield").path,
            build / "data");
  // The folder the program was built from comes last: after both places beside the program.
  EXPECT_EQ(FindAssetFolder("", build / "murkfield", installed / "share/murkfield").path,
            build / "data");
  EXPECT_EQ(FindAssetFolder("", "/nowhere/bin/murkfield", build / "data").path, build / "data");
}

TEST(AssetFolder, AMissingFolderOrFileIsOneLineNamingIt) {
  TempFolder beside;
  CopyData(beside / "data", "city/40-building-panel.json");
  struct Case {
    std::string assetsOption;
    fs::path executable;
    std::string named;
  };
  const Case cases[] = {
      {"/nonexistent", "/usr/bin/murkfield", "/nonexistent"},
      {"", beside / "murkfield", "city/40-building-panel.json"},
      {(beside / "data").string(), "/usr/bin/murkfield", "city/40-building-panel.json"},
      {"", "/nowhere/bin/murkfield", "/nowhere/bin/data"},
  };
  for (const Case& c : cases) {
    // The folder it was built from does not stand in for a broken one beside the program.
    AssetFolder found = FindAssetFolder(c.assetsOption, c.executable, "/nowhere/data");
    EXPECT_TRUE(found.path.empty()) << found.path;
    EXPECT_NE(found.error.find(c.named), std::string::npos) << found.error;
    EXPECT_EQ(found.error.find('\n'), std::string::npos);
  }
}

TEST(AssetFolder, EveryLayoutAndTextFileOfTheDataIsRequired) {
  // A layout or text file the scenes build from but the list lacks could go missing unnoticed,
  // leaving a scene without its controls or its texts.
  std::vector<std::string> shipped;
  for (const auto& entry : fs::recursive_directory_iterator(MURKFIELD_DATA_DIR))
    if (entry.path().extension() == ".json" || entry.path().extension() == ".po")
      shipped.push_back(fs::relative(entry.path(), MURKFIELD_DATA_DIR).generic_string());
  std::vector<std::string> required = RequiredAssetFiles();
  std::sort(shipped.begin(), shipped.end());
  std::sort(required.begin(), required.end());
  EXPECT_EQ(required, shipped);

  TempFolder beside;
  CopyData(beside / "data", "city/46-speed-bar.json");
  AssetFolder found = FindAssetFolder("", beside / "murkfield");
  EXPECT_TRUE(found.path.empty());
  EXPECT_NE(found.error.find("city/46-speed-bar.json"), std::string::npos) << found.error;
}

}  // namespace
}  // namespace mf
