#include "text/PoFile.h"

#include <algorithm>
#include <optional>

namespace mf {

namespace {

class Parser {
 public:
  Parser(std::string_view content, const std::string& name) : content_(content), name_(name) {}

  std::vector<PoFile::Entry> Run() {
    if (std::size_t bad = FirstNonUtf8(content_); bad != std::string_view::npos) {
      lineNumber_ = 1 + int(std::count(content_.begin(), content_.begin() + long(bad), '\n'));
      Fail("the file is not UTF-8 text");
    }
    while (NextLine()) ReadLine();
    Finish();
    return std::move(entries_);
  }

 private:
  enum class Field { None, Context, Id, Text };

  // Where `s` stops being sound UTF-8; npos when it is sound throughout.
  static std::size_t FirstNonUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
      auto lead = static_cast<unsigned char>(s[i]);
      std::size_t extra = lead < 0x80           ? 0
                          : (lead >> 5) == 0x6  ? 1
                          : (lead >> 4) == 0xE  ? 2
                          : (lead >> 3) == 0x1E ? 3
                                                : 4;
      if (extra > 3 || i + extra >= s.size()) return i;
      for (std::size_t k = 1; k <= extra; ++k)
        if ((static_cast<unsigned char>(s[i + k]) >> 6) != 0x2) return i;
      i += extra + 1;
    }
    return std::string_view::npos;
  }

  [[noreturn]] void Fail(const std::string& what) const {
    throw std::runtime_error(name_ + ":" + std::to_string(lineNumber_) + ": " + what);
  }

  bool NextLine() {
    if (rest_ >= content_.size()) return false;
    std::size_t end = content_.find('\n', rest_);
    if (end == std::string_view::npos) end = content_.size();
    line_ = content_.substr(rest_, end - rest_);
    if (!line_.empty() && line_.back() == '\r') line_.remove_suffix(1);
    rest_ = end + 1;
    ++lineNumber_;
    return true;
  }

  static std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
  }

  void ReadLine() {
    std::string_view line = Trimmed(line_);
    if (line.empty() || line.front() == '#') return;
    if (line.front() == '"') return Continue(line);
    std::size_t space = line.find_first_of(" \t");
    if (space == std::string_view::npos) Fail("a keyword without its quoted text");
    std::string_view keyword = line.substr(0, space);
    std::string value = Quoted(Trimmed(line.substr(space)));
    if (keyword == "msgctxt") return Start(Field::Context, std::move(value));
    if (keyword == "msgid") return Start(Field::Id, std::move(value));
    if (keyword == "msgstr") return Start(Field::Text, std::move(value));
    if (keyword.starts_with("msgid_plural") || keyword.starts_with("msgstr["))
      Fail("plural forms are not used in the game's texts");
    Fail("unknown keyword '" + std::string(keyword) + "'");
  }

  void Start(Field field, std::string value) {
    if (field != Field::Text && field_ == Field::Text) Finish();
    if (field == Field::Context && field_ == Field::Context) Fail("a second msgctxt without msgid");
    if (field == Field::Context && field_ == Field::Id) Fail("msgctxt after msgid");
    if (field == Field::Id && field_ == Field::Id) Fail("a second msgid without msgstr");
    if (field == Field::Text && field_ != Field::Id) Fail("msgstr without msgid");
    if (field_ == Field::None) entry_ = {{}, {}, {}, lineNumber_};
    field_ = field;
    FieldText() = std::move(value);
  }

  void Continue(std::string_view line) {
    if (field_ == Field::None) Fail("a quoted line that belongs to no keyword");
    FieldText() += Quoted(line);
  }

  void Finish() {
    if (field_ == Field::None) return;
    if (field_ != Field::Text)
      Fail("the entry that begins on line " + std::to_string(entry_.line) + " has no msgstr");
    entries_.push_back(std::move(entry_));
    field_ = Field::None;
  }

  std::string& FieldText() {
    return field_ == Field::Context ? entry_.context
           : field_ == Field::Id    ? entry_.id
                                    : entry_.text;
  }

  // The text of a string in double quotes, its escapes undone; nothing may follow it.
  std::string Quoted(std::string_view s) const {
    if (s.size() < 2 || s.front() != '"') Fail("a text must be in double quotes");
    std::string out;
    for (std::size_t i = 1; i < s.size(); ++i) {
      char c = s[i];
      if (c == '"') {
        if (i + 1 != s.size()) Fail("something after the closing quote");
        return out;
      }
      if (c != '\\') {
        out += c;
        continue;
      }
      if (++i == s.size()) break;
      std::optional<char> escaped = Unescaped(s[i]);
      if (!escaped) Fail(std::string("unknown escape \\") + s[i]);
      out += *escaped;
    }
    Fail("a text without its closing quote");
  }

  static std::optional<char> Unescaped(char c) {
    switch (c) {
      case 'n':
        return '\n';
      case 't':
        return '\t';
      case '"':
        return '"';
      case '\\':
        return '\\';
      default:
        return std::nullopt;
    }
  }

  std::string_view content_;
  const std::string& name_;
  std::size_t rest_ = 0;
  std::string_view line_;
  int lineNumber_ = 0;
  Field field_ = Field::None;
  PoFile::Entry entry_;
  std::vector<PoFile::Entry> entries_;
};

}  // namespace

std::vector<PoFile::Entry> PoFile::Parse(std::string_view content, const std::string& name) {
  return Parser(content, name).Run();
}

}  // namespace mf
