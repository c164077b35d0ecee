// The icon atlas: every known icon is drawn, icons differ from one another, their cells keep a
// transparent border (no bleeding into neighbours under mipmapping) and the pixels are properly
// premultiplied; unknown names are not icons.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "frontend/Sprites.h"

namespace mf {
namespace {

// Checks the atlas by reading its pixels back. CellOf turns an icon's texture coordinates into a
// pixel position, copies the cell and gathers its alpha sum and border state on the way. The tests
// then judge that copy, or compare the regions that Find returns for different names.
struct Cell {
  std::vector<uint8_t> pixels;  // RGBA of the whole cell
  bool borderClear = true;
  long alphaSum = 0;
};

Cell CellOf(const Sprites& sprites, const Sprites::Region& region) {
  Cell cell;
  // Adding 0.5 rounds to the nearest pixel: a product of 63.9999 would otherwise truncate to 63
  // and shift the whole cell.
  int x0 = static_cast<int>(region.u0 * sprites.width() + 0.5f),
      y0 = static_cast<int>(region.v0 * sprites.height() + 0.5f);
  for (int y = 0; y < Sprites::kCell; ++y)
    for (int x = 0; x < Sprites::kCell; ++x) {
      const uint8_t* p =
          &sprites.pixels()[(static_cast<size_t>(y0 + y) * sprites.width() + x0 + x) * 4];
      cell.pixels.insert(cell.pixels.end(), p, p + 4);
      cell.alphaSum += p[3];
      bool border = x < 2 || y < 2 || x >= Sprites::kCell - 2 || y >= Sprites::kCell - 2;
      if (border && p[3] != 0) cell.borderClear = false;
    }
  return cell;
}

TEST(Sprites, EveryIconIsDrawnAndDiffersFromTheOthers) {
  Sprites sprites;
  std::map<std::vector<uint8_t>, std::string> seen;
  // These names share another icon's picture, so they skip the uniqueness check below but none of
  // the others.
  const std::vector<std::string> aliases = {"gold", "cure", "blue"};
  ASSERT_GE(sprites.Names().size(), 30u);
  for (const std::string& name : sprites.Names()) {
    SCOPED_TRACE(name);
    const Sprites::Region* region = sprites.Find(name);
    ASSERT_NE(region, nullptr);
    EXPECT_NEAR((region->u1 - region->u0) * sprites.width(), Sprites::kCell, 0.01f);
    Cell cell = CellOf(sprites, *region);
    // The sum equals 300 fully opaque pixels; the upper bound is 90% of the cell.
    EXPECT_GT(cell.alphaSum, 255L * 300) << "too little drawn";
    EXPECT_LT(cell.alphaSum, 255L * Sprites::kCell * Sprites::kCell * 9 / 10)
        << "a filled square is not an icon";
    EXPECT_TRUE(cell.borderClear);
    // Premultiplied colour can't exceed its alpha: with alpha 128, a red of 200 is wrong.
    for (size_t i = 0; i < cell.pixels.size(); i += 4)
      for (int k = 0; k < 3; ++k)
        ASSERT_LE(cell.pixels[i + k], cell.pixels[i + 3]) << "not premultiplied";
    if (std::find(aliases.begin(), aliases.end(), name) != aliases.end()) continue;
    // emplace keeps the earlier entry, so on a duplicate `it` names the icon drawn first.
    auto [it, fresh] = seen.emplace(cell.pixels, name);
    EXPECT_TRUE(fresh) << "looks exactly like " << it->second;
  }
}

TEST(Sprites, ResourceNamesShowTheirResourceIcons) {
  Sprites sprites;
  for (auto [alias, icon] : {std::pair{"gold", "coin"}, {"cure", "potion"}, {"blue", "elixir"}}) {
    ASSERT_NE(sprites.Find(alias), nullptr) << alias;
    // The same top-left corner means the same cell.
    EXPECT_EQ(sprites.Find(alias)->u0, sprites.Find(icon)->u0) << alias;
    EXPECT_EQ(sprites.Find(alias)->v0, sprites.Find(icon)->v0) << alias;
  }
}

TEST(Sprites, UnknownNamesAreNotIcons) {
  Sprites sprites;
  // Lookup is exact: neither case nor a trailing space is forgiven.
  for (const char* name : {"", "Coin", "difficulty_9", "coin ", "panel"})
    EXPECT_EQ(sprites.Find(name), nullptr) << name;
}

}  // namespace
}  // namespace mf
