#include "text/TextCatalog.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <unordered_set>

#include "text/PoFile.h"

namespace mf {

namespace fs = std::filesystem;

namespace {

std::string ReadWhole(const fs::path& file) {
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) throw std::runtime_error("no text file " + file.string());
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  if (!in) throw std::runtime_error("cannot read the text file " + file.string());
  return text.str();
}

}  // namespace

std::string TextCatalog::Slot(std::string_view context, std::string_view key) {
  std::string slot(context);
  slot += '\x1f';
  slot += key;
  return slot;
}

TextCatalog TextCatalog::Load(const fs::path& folder, const std::vector<Table>& tables) {
  TextCatalog catalog;
  for (const Table& table : tables)
    for (std::string_view key : table.keys)
      catalog.cells_.emplace(Slot(table.context, key), Cells{});
  for (std::size_t column = 0; column < LanguageCodes::kCodes.size(); ++column) {
    std::string name(LanguageCodes::kCodes[column]);
    catalog.ReadLanguage(folder / (name + ".po"), column, tables);
  }
  return catalog;
}

void TextCatalog::ReadLanguage(const fs::path& file, std::size_t column,
                               const std::vector<Table>& tables) {
  const std::string name = file.string();
  std::unordered_set<std::string> seen;
  for (PoFile::Entry& entry : PoFile::Parse(ReadWhole(file), name)) {
    if (entry.id.empty()) continue;  // the file's header
    const std::string where = name + ":" + std::to_string(entry.line) + ": ";
    std::string slot = Slot(entry.context, entry.id);
    auto cell = cells_.find(slot);
    if (cell == cells_.end())
      throw std::runtime_error(where + "no table \"" + entry.context + "\" has the key " +
                               entry.id);
    if (!seen.insert(slot).second)
      throw std::runtime_error(where + "the key " + entry.id + " is given twice");
    cell->second[column] = std::move(entry.text);
  }
  for (const Table& table : tables)
    for (std::string_view key : table.keys)
      if (!seen.count(Slot(table.context, key)))
        throw std::runtime_error(name + " lacks the " + std::string(table.context) + " text " +
                                 std::string(key));
}

const std::string* TextCatalog::Find(std::string_view context, std::string_view key,
                                     std::size_t column) const {
  auto cell = cells_.find(Slot(context, key));
  if (cell == cells_.end() || column >= cell->second.size()) return nullptr;
  const std::string& text = cell->second[column];
  return text.empty() ? nullptr : &text;
}

}  // namespace mf
