// The translation files as a whole: the shipped ones have every key of every table in every
// language, and a file that lacks a key, has one twice or one no table knows, or is missing or
// damaged, stops the loading with one line that names it; the tables' rows take their texts
// from the files.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "TextsFixture.h"
#include "store/TempFolder.h"
#include "text/GameTexts.h"
#include "text/GameplayTranslate.h"
#include "text/MenuTranslate.h"
#include "text/NoticeTexts.h"
#include "text/SettingsTexts.h"

namespace mf {
namespace {

namespace fs = std::filesystem;

TEST(TextCatalog, TheShippedFilesHaveEveryKeyOfEveryTableInEveryLanguage) {
  auto tables = GameTexts::Keys();
  ASSERT_EQ(tables.size(), 4u);
  TextCatalog texts = TextCatalog::Load(kShippedTexts, tables);
  std::size_t keys = 0;
  for (const auto& table : tables)
    for (std::string_view key : table.keys) {
      ++keys;
      for (std::size_t column = 0; column < LanguageCodes::kCodes.size(); ++column)
        EXPECT_NE(texts.Find(table.context, key, column), nullptr)
            << table.context << " " << key << " " << LanguageCodes::kCodes[column];
    }
  EXPECT_EQ(keys, MenuTranslate::Rows().size() + GameplayTranslate::Rows().size() +
                      SettingsTextKeys().size() + NoticeTextKeys().size());
  EXPECT_EQ(*texts.Find("menu", "exitText", 4), "Das Spiel beenden?");
  EXPECT_EQ(std::string(SettingsTextFor(SettingsText::Off, "jp")), "オフ");
  EXPECT_EQ(std::string(NoticeTextFor(NoticeText::SavingLost, "xx")),
            "Progress could not be saved");
}

// A copy of the shipped files in which `edit` changes the text of ru.po.
struct EditedTexts {
  TempFolder folder;
  explicit EditedTexts(const std::function<std::string(std::string)>& edit) {
    for (const auto& entry : fs::directory_iterator(kShippedTexts))
      fs::copy_file(entry.path(), folder / entry.path().filename().string());
    WriteFile(folder / "ru.po", edit(ReadFile(folder / "ru.po")));
  }
  std::string LoadError() const {
    try {
      TextCatalog::Load(folder.path(), GameTexts::Keys());
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(std::string(e.what()).find('\n'), std::string::npos) << e.what();
      return e.what();
    }
    return "loaded";
  }
};

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

TEST(TextCatalog, AFaultyFileStopsTheLoadingWithOneLineThatNamesIt) {
  struct Case {
    std::function<std::string(std::string)> edit;
    std::string says;
  };
  const std::string entry = "msgctxt \"city\"\nmsgid \"okText\"\n";
  const Case cases[] = {
      // A misspelt key: the stray one is named first.
      {[&](std::string po) { return Replaced(po, entry, "msgctxt \"city\"\nmsgid \"okTxt\"\n"); },
       "no table \"city\" has the key okTxt"},
      {[&](std::string po) { return Replaced(po, entry, "msgctxt \"town\"\nmsgid \"okText\"\n"); },
       "no table \"town\" has the key okText"},
      {[&](std::string po) { return Replaced(po, entry, ""); }, "msgstr without msgid"},
      {[&](std::string po) { return po + "\n" + entry + "msgstr \"ОК\"\n"; },
       "the key okText is given twice"},
      {[](std::string po) { return po + "\nmsgid \"broken\n"; }, "ru.po:"},
      {[](std::string) { return std::string("\xFF\xFE"); }, "ru.po:1: the file is not UTF-8"},
  };
  for (const Case& c : cases) {
    EditedTexts texts(c.edit);
    std::string error = texts.LoadError();
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
  }
}

TEST(TextCatalog, AKeyMissingFromOneLanguageIsNamedWithItsFile) {
  EditedTexts texts([](std::string po) {
    // Drops the whole entry of okText, its English comment included.
    return std::regex_replace(po,
                              std::regex("#\\. English: OK\nmsgctxt \"city\"\nmsgid "
                                         "\"okText\"\nmsgstr \"[^\"]*\"\n"),
                              "");
  });
  EXPECT_EQ(texts.LoadError(), (texts.folder / "ru.po").string() + " lacks the city text okText");
}

TEST(TextCatalog, AMissingFileIsNamed) {
  TempFolder folder;
  for (const auto& entry : fs::directory_iterator(kShippedTexts))
    if (entry.path().filename() != "kr.po")
      fs::copy_file(entry.path(), folder / entry.path().filename().string());
  try {
    TextCatalog::Load(folder.path(), GameTexts::Keys());
    ADD_FAILURE() << "loaded without kr.po";
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(std::string(e.what()), "no text file " + (folder / "kr.po").string());
  }
}

// An empty msgstr is a language without a text of its own: applying it leaves the active text
// as it was, where a text of its own replaces it.
TEST(TextCatalog, AnEmptyTextLeavesTheActiveTextAsItWas) {
  EditedTexts edited([](std::string po) {
    return std::regex_replace(po,
                              std::regex("msgctxt \"menu\"\nmsgid \"exitText\"\nmsgstr \"[^\"]*\""),
                              "msgctxt \"menu\"\nmsgid \"exitText\"\nmsgstr \"\"");
  });
  TextCatalog texts = TextCatalog::Load(edited.folder.path(), GameTexts::Keys());
  EXPECT_EQ(texts.Find("menu", "exitText", 1), nullptr);
  EXPECT_NE(texts.Find("menu", "qualityText", 1), nullptr);
  EXPECT_NE(texts.Find("menu", "exitText", 0), nullptr);

  GameTexts::Use(edited.folder.path());
  MenuTranslate menu;
  menu.exitText = "kept";
  menu.qualityText = "replaced";
  MenuTranslate::Table::ApplyColumn(menu, MenuTranslate::Rows(), 1);
  EXPECT_EQ(menu.exitText, "kept");
  EXPECT_EQ(menu.qualityText, "КАЧЕСТВО");
  GameTexts::Use(kShippedTexts);
}

}  // namespace
}  // namespace mf
