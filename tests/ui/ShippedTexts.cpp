// This program's tests build panels and dialogs without the scene builders, so the shipped
// translations are loaded once before the first of them.
#include "TextsFixture.h"

static auto* const kTexts = ::testing::AddGlobalTestEnvironment(new mf::ShippedTexts);
