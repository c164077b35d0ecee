#include "text/GameTexts.h"

#include <memory>
#include <stdexcept>

#include "text/GameplayTranslate.h"
#include "text/MenuTranslate.h"
#include "text/NoticeTexts.h"
#include "text/SettingsTexts.h"

namespace mf {

namespace {

struct Loaded {
  std::filesystem::path folder;
  std::unique_ptr<TextCatalog> texts;
};

Loaded& Shared() {
  static Loaded loaded;
  return loaded;
}

template <class Translate>
TextCatalog::Table KeysOf() {
  TextCatalog::Table table{Translate::kTextTable, {}};
  for (const auto& row : Translate::Rows()) table.keys.push_back(row.key);
  return table;
}

}  // namespace

void GameTexts::Use(const std::filesystem::path& folder) {
  Loaded& loaded = Shared();
  if (loaded.texts && loaded.folder == folder) return;
  auto texts = std::make_unique<TextCatalog>(TextCatalog::Load(folder, Keys()));
  loaded = {folder, std::move(texts)};
}

const TextCatalog& GameTexts::Current() {
  const Loaded& loaded = Shared();
  if (!loaded.texts) throw std::logic_error("the game's texts were read before they were loaded");
  return *loaded.texts;
}

const std::string& GameTexts::TextIn(std::string_view table, std::string_view key,
                                     std::string_view code) {
  static const std::string kNone;
  const std::size_t column =
      LanguageCodes::ColumnOf(code, LanguageCodes::kCodes.size()).value_or(0);
  const TextCatalog& texts = Current();
  const std::string* found = texts.Find(table, key, column);
  if (!found) found = texts.Find(table, key, 0);
  return found ? *found : kNone;
}

std::vector<TextCatalog::Table> GameTexts::Keys() {
  return {KeysOf<MenuTranslate>(),
          KeysOf<GameplayTranslate>(),
          {kSettingsTextTable, {SettingsTextKeys().begin(), SettingsTextKeys().end()}},
          {kNoticeTextTable, {NoticeTextKeys().begin(), NoticeTextKeys().end()}}};
}

}  // namespace mf
