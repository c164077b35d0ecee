#pragma once
// Float to text without std::to_chars, whose float forms some standard libraries (the browser
// build's among them) lack. Both forms match what std::to_chars writes for the same request.

#include <string>

namespace mf {

class FloatText {
 public:
  // The shortest text that reads back as exactly `value`, in fixed or scientific notation,
  // whichever is shorter (fixed on a tie): "2.5", "3000", "1e+20", "nan", "-inf".
  static std::string Shortest(float value);
  // `digits` significant digits in printf's %g form ("0.3333333", "1e+10").
  static std::string General(float value, int digits);
};

}  // namespace mf
