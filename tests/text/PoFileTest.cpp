// The .po reader: what the game's translation files use is read exactly, and every kind of damage
// is refused with the file, the line and what is wrong.

#include <gtest/gtest.h>

#include <string>

#include "text/PoFile.h"

namespace mf {
namespace {

TEST(PoFile, ReadsContextsKeysAndTextsOverSeveralLinesWithTheirEscapes) {
  const std::string po =
      "# a comment\n"
      "msgid \"\"\n"
      "msgstr \"\"\n"
      "\"Language: de\\n\"\n"
      "\n"
      "#. English: Quit?\n"
      "msgctxt \"menu\"\n"
      "msgid \"exitText\"\n"
      "msgstr \"Das Spiel \\\"beenden\\\"?\"\r\n"
      "\n"
      "msgid \"noContext\"\n"
      "msgstr \"\"\n"
      "\"one\\n\"\n"
      "  \"two\\tand \\\\ three\"\n"
      "msgctxt \"city\"\n"
      "msgid \"untranslated\"\n"
      "msgstr \"\"";
  auto entries = PoFile::Parse(po, "de.po");
  ASSERT_EQ(entries.size(), 4u);
  EXPECT_EQ(entries[0].id, "");
  EXPECT_EQ(entries[0].text, "Language: de\n");
  EXPECT_EQ(entries[1].context, "menu");
  EXPECT_EQ(entries[1].id, "exitText");
  EXPECT_EQ(entries[1].text, "Das Spiel \"beenden\"?");
  EXPECT_EQ(entries[1].line, 7);
  EXPECT_EQ(entries[2].context, "");
  EXPECT_EQ(entries[2].text, "one\ntwo\tand \\ three");
  EXPECT_EQ(entries[3].context, "city");
  EXPECT_EQ(entries[3].text, "");
}

TEST(PoFile, DamageIsNamedWithItsLine) {
  struct Case {
    const char* po;
    const char* says;
  };
  const Case cases[] = {
      {"msgid \"a\"\nmsgstr \"x\\q\"\n", "ru.po:2: unknown escape \\q"},
      {"msgid \"a\"\nmsgstr \"open\n", "ru.po:2: a text without its closing quote"},
      {"msgid \"a\"\nmsgstr \"x\" y\n", "ru.po:2: something after the closing quote"},
      {"msgid \"a\"\nmsgstr x\n", "ru.po:2: a text must be in double quotes"},
      {"msgid \"a\"\n\nmsgid \"b\"\nmsgstr \"\"\n", "ru.po:3: a second msgid without msgstr"},
      {"msgstr \"x\"\n", "ru.po:1: msgstr without msgid"},
      {"msgid \"a\"\nmsgctxt \"menu\"\n", "ru.po:2: msgctxt after msgid"},
      {"msgctxt \"menu\"\nmsgctxt \"city\"\n", "ru.po:2: a second msgctxt without msgid"},
      {"msgctxt \"menu\"\nmsgid \"a\"\n", "ru.po:2: the entry that begins on line 1 has no msgstr"},
      {"\"stray\"\n", "ru.po:1: a quoted line that belongs to no keyword"},
      {"msgid \"a\"\nmsgid_plural \"as\"\n", "ru.po:2: plural forms are not used"},
      {"msgid \"a\"\nmsgtext \"x\"\n", "ru.po:2: unknown keyword 'msgtext'"},
      {"msgid\n", "ru.po:1: a keyword without its quoted text"},
      {"msgid \"a\"\nmsgstr \"\xC3\"\n", "ru.po:2: the file is not UTF-8 text"},
  };
  for (const Case& c : cases) {
    try {
      PoFile::Parse(c.po, "ru.po");
      ADD_FAILURE() << "read without complaint: " << c.po;
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos)
          << e.what() << " / want " << c.says;
    }
  }
}

}  // namespace
}  // namespace mf
