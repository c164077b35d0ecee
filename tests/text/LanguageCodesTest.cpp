/*
 * Checks how a language is chosen and named: from locale variables to a system language name, from
 * that name to the game's own code, and from the code to a column of the text tables. The cases
 * are tables of input and expected result, run in loops that print the failing input. Unknown
 * input ends differently by step: a system name falls back to English, a code has no column, and a
 * native name is empty.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "platform/Device.h"
#include "text/LanguageCodes.h"

namespace mf {
namespace {

TEST(LanguageCodes, ColumnOfFollowsTheCodeOrderAndTheTableWidth) {
  struct Case {
    const char* code;
    std::optional<std::size_t> menu;
    std::optional<std::size_t> city;
  };
  // Column 0 is a real answer, English, so an unknown code has to give nullopt and not 0. The
  // empty code counts as English.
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

TEST(LanguageCodes, FirstRunPicksTheSystemLanguageWhenTheGameSpeaksIt) {
  struct Case {
    const char* system;
    const char* code;
  };
  // Names match exactly: "russian" in lower case falls back to "en" just as an unsupported
  // language does.
  const Case cases[] = {
      {"English", "en"},    {"Unknown", "en"}, {"Russian", "ru"},    {"Spanish", "es"},
      {"Portuguese", "pr"}, {"German", "de"},  {"French", "fr"},     {"Italian", "it"},
      {"Japanese", "jp"},   {"Korean", "kr"},  {"Lithuanian", "en"}, {"", "en"},
      {"russian", "en"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(LanguageCodes::FromSystemLanguage(c.system), c.code) << c.system;
}

TEST(LanguageCodes, SystemLanguageComesFromTheFirstSetLocaleVariable) {
  using Environment = std::map<std::string, std::string>;
  struct Case {
    Environment environment;
    const char* code;
  };
  const Case cases[] = {
      {{}, "en"},
      {{{"LANG", "de_DE.UTF-8"}}, "de"},
      {{{"LC_MESSAGES", "ja_JP.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, "jp"},
      {{{"LC_ALL", "ko_KR.UTF-8"}, {"LC_MESSAGES", "ja_JP.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, "kr"},
      // An empty variable counts as unset, so the next one decides.
      {{{"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANG", "pt_BR.UTF-8"}}, "pr"},
      {{{"LC_ALL", ""}, {"LC_MESSAGES", "it_IT"}, {"LANG", "ru_RU.UTF-8"}}, "it"},
      // The first set variable wins even when it names a language the game does not speak.
      {{{"LC_ALL", "C"}, {"LANG", "fr_FR.UTF-8"}}, "en"},
      {{{"LC_ALL", "pl_PL.UTF-8"}, {"LANG", "ru_RU.UTF-8"}}, "en"},
      // Other categories say nothing about the language of messages.
      {{{"LC_CTYPE", "ru_RU.UTF-8"}, {"LC_TIME", "es_ES.UTF-8"}}, "en"},
  };
  for (const Case& c : cases) {
    // The lookup is passed in as a function, so the test reads the case's map and not the
    // environment of the machine it runs on.
    std::string locale = MessagesLocale([&](const char* name) -> const char* {
      auto it = c.environment.find(name);
      // Null stands for an unset variable, while one set to an empty string gives a pointer to "".
      // The pointer stays valid because the map outlives the call.
      return it == c.environment.end() ? nullptr : it->second.c_str();
    });
    // No locale at all is turned into English here, before LanguageNameFromLocale is asked. With
    // only LANG set to pt_BR.UTF-8 the path is that locale, then Portuguese, then "pr".
    std::string system = locale.empty() ? "English" : LanguageNameFromLocale(locale);
    EXPECT_EQ(LanguageCodes::FromSystemLanguage(system), c.code) << "locale " << locale;
  }
}

TEST(LanguageCodes, NativeNamesForTheLanguageButtons) {
  EXPECT_EQ(LanguageCodes::NativeName("ru"), "Русский");
  EXPECT_EQ(LanguageCodes::NativeName("pr"), "Português");
  EXPECT_EQ(LanguageCodes::NativeName("kr"), "한국어");
  EXPECT_EQ(LanguageCodes::NativeName(""), "");
  EXPECT_EQ(LanguageCodes::NativeName("xx"), "");
  // Each listed code needs a name of its own, so a code added to kCodes without one fails here.
  for (auto code : LanguageCodes::kCodes)
    EXPECT_FALSE(LanguageCodes::NativeName(code).empty()) << code;
}

}  // namespace
}  // namespace mf
