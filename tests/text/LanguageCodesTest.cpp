#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "text/LanguageCodes.h"

namespace mf {
namespace {

TEST(LanguageCodes, ColumnOfFollowsTheCodeOrderAndTheTableWidth) {
  struct Case {
    const char* code;
    std::optional<std::size_t> menu;
    std::optional<std::size_t> city;
  };
  const Case cases[] = {
      {"", 0, 0},
      {"en", 0, 0},
      {"ru", 1, 1},
      {"es", 2, 2},
      {"pr", 3, 3},
      {"de", 4, 4},
      {"fr", 5, 5},
      {"it", 6, 6},
      {"jp", 7, 7},
      {"kr", 8, 8},
      // Neither the usual ISO codes of the last ones nor other spellings are columns.
      {"pt", std::nullopt, std::nullopt},
      {"ja", std::nullopt, std::nullopt},
      {"EN", std::nullopt, std::nullopt},
      {"en ", std::nullopt, std::nullopt},
      {"xx", std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LanguageCodes::ColumnOf(c.code, LanguageCodes::kMenuColumns), c.menu) << c.code;
    EXPECT_EQ(LanguageCodes::ColumnOf(c.code, LanguageCodes::kCityColumns), c.city) << c.code;
  }
}

TEST(LanguageCodes, FirstRunPicksOnlyTheSixCityLanguages) {
  struct Case {
    const char* system;
    const char* code;
  };
  const Case cases[] = {
      {"English", "en"},    {"Unknown", "en"}, {"Russian", "ru"},    {"Spanish", "es"},
      {"Portuguese", "pr"}, {"German", "de"},  {"French", "fr"},     {"Italian", "en"},
      {"Japanese", "en"},   {"Korean", "en"},  {"Lithuanian", "en"}, {"", "en"},
      {"russian", "en"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(LanguageCodes::FromSystemLanguage(c.system), c.code) << c.system;
}

TEST(LanguageCodes, NativeNamesForTheLanguageButtons) {
  EXPECT_EQ(LanguageCodes::NativeName("ru"), "Русский");
  EXPECT_EQ(LanguageCodes::NativeName("pr"), "Português");
  EXPECT_EQ(LanguageCodes::NativeName("kr"), "한국어");
  EXPECT_EQ(LanguageCodes::NativeName(""), "");
  EXPECT_EQ(LanguageCodes::NativeName("xx"), "");
  for (auto code : LanguageCodes::kCodes)
    EXPECT_FALSE(LanguageCodes::NativeName(code).empty()) << code;
}

}  // namespace
}  // namespace mf
