#pragma once
// Float to text without std::to_chars, whose float forms some standard libraries (the browser
// build's among them) lack. Both forms match what std::to_chars writes for the same request.

#include <optional>
#include <string>
#include <string_view>

namespace mf {

class FloatText {
 public:
  // The shortest text that reads back as exactly `value`, in fixed or scientific notation,
  // whichever is shorter (fixed on a tie): "2.5", "3000", "1e+20", "nan", "-inf".
  static std::string Shortest(float value);
  // `digits` significant digits in printf's %g form ("0.3333333", "1e+10").
  static std::string General(float value, int digits);
  // The exact value in hexadecimal without the "0x" ("1.8p+1", "-1p-5", "0p+0"), as
  // std::to_chars writes it with chars_format::hex; "inf" and "nan" for those.
  static std::string Hex(float value);
  // Reads Hex()'s form back, the whole text or nothing.
  static std::optional<float> ParseHex(std::string_view text);
};

}  // namespace mf
