#pragma once
// The game's own translations (data/text of the source tree) for test programs that use the text
// tables without building a scene from the data folder (the scene builders load them themselves).
// A program registers the environment once, in a file of its own:
//   static auto* const kTexts = ::testing::AddGlobalTestEnvironment(new mf::ShippedTexts);

#include <gtest/gtest.h>

#include <filesystem>

#include "text/GameTexts.h"

namespace mf {

inline const std::filesystem::path kShippedTexts =
    std::filesystem::path(MURKFIELD_DATA_DIR) / "text";

struct ShippedTexts : ::testing::Environment {
  void SetUp() override { GameTexts::Use(kShippedTexts); }
};

}  // namespace mf
