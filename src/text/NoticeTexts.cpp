#include "text/NoticeTexts.h"

#include <iterator>

#include "text/GameTexts.h"

namespace mf {

namespace {

// In the order of NoticeText.
constexpr std::string_view kKeys[] = {"SavingHeldUp", "SavingResumed", "SavingLost"};
static_assert(std::size(kKeys) == static_cast<std::size_t>(NoticeText::SavingLost) + 1);

}  // namespace

std::span<const std::string_view> NoticeTextKeys() { return kKeys; }

const char* NoticeTextFor(NoticeText text, std::string_view code) {
  return GameTexts::TextIn(kNoticeTextTable, kKeys[static_cast<std::size_t>(text)], code).c_str();
}

}  // namespace mf
