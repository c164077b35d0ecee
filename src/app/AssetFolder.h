#pragma once
// Where the game's scene data lives. The program looks beside itself, so that a build tree or an
// installed copy runs wherever it is moved: `data/` next to the executable (the build tree links
// it there), then `../share/murkfield/` (an installed copy), and only then in the folder it was
// built from, when that is known (platforms without a path to the executable rely on it). The
// first of these that exists is the data: it must hold every layout file the scenes are built
// from, or the game names what it lacks. `--assets DIR` names a folder instead.

#include <filesystem>
#include <string>
#include <vector>

namespace mf {

struct AssetFolder {
  std::filesystem::path path;  // empty when none was found
  std::string error;           // one line naming what is missing, when none was found
};

// Every layout file the scenes are built from and every language's texts (text/<code>.po),
// relative to the data folder: each one is required, since a scene built without one would lack
// its controls or its texts.
const std::vector<std::string>& RequiredAssetFiles();

// The files of RequiredAssetFiles() that `folder` lacks.
std::vector<std::string> MissingAssetFiles(const std::filesystem::path& folder);

// The folder named by `assetsOption` when it is not empty, otherwise the first folder of the
// candidates beside `executable` that exists, otherwise `builtFrom`; an error when that one is
// incomplete (or, for `builtFrom`, when none is whole).
AssetFolder FindAssetFolder(const std::string& assetsOption,
                            const std::filesystem::path& executable,
                            const std::filesystem::path& builtFrom = {});

// The running program's own path (from /proc/self/exe), or `argv0` when that cannot be read.
std::filesystem::path ExecutablePath(const char* argv0);

}  // namespace mf
