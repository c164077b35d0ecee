#pragma once
// The lines of the saving notice, which the menu and the city both show over everything: one key
// per line, its translations the "notice" entries of data/text/<code>.po.

#include <span>
#include <string_view>

namespace mf {

enum class NoticeText { SavingHeldUp, SavingResumed, SavingLost };

inline constexpr std::string_view kNoticeTextTable = "notice";

// The keys of the lines in the order of NoticeText (the enum's own names).
std::span<const std::string_view> NoticeTextKeys();

// The line in the language of `code`; English for the empty or an unknown code and for a language
// without a text of its own.
const char* NoticeTextFor(NoticeText text, std::string_view code);

}  // namespace mf
