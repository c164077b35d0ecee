// The contract every preferences provider keeps, run against the in-memory one and the SQLite one.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "FloatBits.h"
#include "TempFolder.h"
#include "platform/SqlitePreferences.h"

namespace mf {
namespace {

// Runs the same typed tests once on the in-memory store and once on a SQLite file, so a difference
// between the two shows up as a failure under one provider only. GoogleTest builds a new fixture
// for each test, and with it a new provider, so every test starts from an empty store. The tests
// get their store from Make() and then use only the PreferencesStore interface. The store is a
// local of the test body and is therefore closed before the fixture destroys the provider and its
// folder.
struct MemoryProvider {
  std::unique_ptr<PreferencesStore> Make() { return std::make_unique<MemoryPreferences>(); }
};

// The folder belongs to the provider, so it outlives a store held by the test body. The file name
// is fixed: a second Make() on one provider opens the same file again, not a fresh one.
struct SqliteProvider {
  TempFolder folder;
  std::unique_ptr<PreferencesStore> Make() {
    auto opened = SqlitePreferences::Open((folder / "preferences.sqlite3").string());
    // EXPECT is used because the ASSERT macros return without a value and so cannot stand in a
    // function that returns a pointer.
    EXPECT_EQ(opened.status, SqlitePreferences::OpenStatus::Opened) << opened.reason;
    return std::move(opened.store);
  }
};

template <class Provider>
class PreferencesContract : public ::testing::Test {
 protected:
  Provider provider;
};

using Providers = ::testing::Types<MemoryProvider, SqliteProvider>;
TYPED_TEST_SUITE(PreferencesContract, Providers);

TYPED_TEST(PreferencesContract, AbsentKeysGiveTheReadersDefault) {
  // The fixture is a template base class, so its member is found only through "this->".
  auto prefs = this->provider.Make();
  EXPECT_FALSE(prefs->HasKey("vir_goldActual"));
  EXPECT_EQ(prefs->GetInt("vir_qsLevel"), 0);
  EXPECT_EQ(prefs->GetInt("vir_qsLevel", 7), 7);
  EXPECT_EQ(prefs->GetFloat("vir_goldActual"), 0.0f);
  EXPECT_EQ(prefs->GetFloat("vir_goldActual", 2.5f), 2.5f);
  EXPECT_EQ(prefs->GetString("vir_language"), "");
  EXPECT_EQ(prefs->GetString("vir_language", "en"), "en");
}

TYPED_TEST(PreferencesContract, EachTypeReadsBackThroughItsOwnReadAndAWholeNumberAlsoAsAFloat) {
  auto prefs = this->provider.Make();
  prefs->SetInt("i", -42);
  prefs->SetFloat("f", 2.5f);
  prefs->SetString("t", "ru");
  EXPECT_EQ(prefs->GetInt("i"), -42);
  EXPECT_EQ(prefs->GetFloat("f"), 2.5f);
  EXPECT_EQ(prefs->GetString("t"), "ru");
  // A float read of a whole number is that number; any other read of another type sees the key
  // as absent and gives the default.
  EXPECT_EQ(prefs->GetFloat("i", 9.0f), -42.0f);
  EXPECT_EQ(prefs->GetString("i", "x"), "x");
  EXPECT_EQ(prefs->GetInt("f", 9), 9);
  EXPECT_EQ(prefs->GetInt("t", 9), 9);
  // Reads of the wrong type above gave defaults, yet they must not have removed or changed the
  // keys.
  EXPECT_TRUE(prefs->HasKey("i") && prefs->HasKey("f") && prefs->HasKey("t"));
}

TYPED_TEST(PreferencesContract, AWriteReplacesValueAndType) {
  auto prefs = this->provider.Make();
  prefs->SetFloat("k", 1.5f);
  prefs->SetInt("k", 3);
  EXPECT_EQ(prefs->GetInt("k"), 3);
  EXPECT_EQ(prefs->GetString("k", "none"), "none");
  prefs->SetFloat("k", 1.5f);
  // The integer 3 written earlier must be gone, not kept beside the float for a later integer
  // read.
  EXPECT_EQ(prefs->GetInt("k", -1), -1);
  prefs->SetInt("k", 4);
  EXPECT_EQ(prefs->GetInt("k"), 4);
  // Four writes of two types leave one entry, so a key has one value and not one per type.
  EXPECT_EQ(prefs->All().size(), 1u);
}

TYPED_TEST(PreferencesContract, FloatsReadBackBitForBit) {
  auto prefs = this->provider.Make();
  // The values include ones that a detour through decimal text or a narrower range easily loses:
  // the smallest denormal, both infinities, and the neighbour of 1, which differs from it in the
  // last bit alone.
  const float cases[] = {0.1f,
                         1.0f / 3.0f,
                         3000.0f,
                         -0.0f,
                         123456.789f,
                         std::numeric_limits<float>::denorm_min(),
                         std::numeric_limits<float>::min(),
                         std::numeric_limits<float>::max(),
                         -std::numeric_limits<float>::max(),
                         std::numeric_limits<float>::infinity(),
                         -std::numeric_limits<float>::infinity(),
                         std::nextafter(1.0f, 2.0f)};
  for (float value : cases) {
    prefs->SetFloat("vir_goldActual", value);
    // Bits are compared because -0.0f == 0.0f is true, so a lost sign would pass an ordinary
    // comparison.
    EXPECT_EQ(FloatBits(prefs->GetFloat("vir_goldActual")), FloatBits(value)) << "value " << value;
  }
  // NaN is unequal to itself and its payload bits are not part of the contract, so only isnan is
  // asked.
  prefs->SetFloat("vir_goldActual", std::numeric_limits<float>::quiet_NaN());
  EXPECT_TRUE(std::isnan(prefs->GetFloat("vir_goldActual")));
}

TYPED_TEST(PreferencesContract, IntegersKeepTheirWholeRange) {
  auto prefs = this->provider.Make();
  for (std::int32_t value : {std::numeric_limits<std::int32_t>::min(), -1, 0,
                             std::numeric_limits<std::int32_t>::max()}) {
    prefs->SetInt("n", value);
    // The default 5 is not among the written values, so a value taken for absent cannot pass, not
    // even the 0.
    EXPECT_EQ(prefs->GetInt("n", 5), value);
  }
}

TYPED_TEST(PreferencesContract, DeleteKeyAndDeleteAll) {
  auto prefs = this->provider.Make();
  prefs->SetInt("a", 1);
  prefs->SetInt("b", 2);
  prefs->SetString("c", "x");
  prefs->DeleteKey("a");
  EXPECT_FALSE(prefs->HasKey("a"));
  EXPECT_EQ(prefs->GetInt("b"), 2);
  prefs->DeleteAll();
  EXPECT_TRUE(prefs->All().empty());
  EXPECT_FALSE(prefs->HasKey("b"));
}

TYPED_TEST(PreferencesContract, AllListsEveryKeySortedByKey) {
  auto prefs = this->provider.Make();
  // The keys are written in an order that is not the sorted one, so a list in order of insertion
  // fails.
  prefs->SetInt("vir_zombieKills", 12);
  prefs->SetString("vir_language", "de");
  prefs->SetFloat("vir_goldActual", 2.5f);
  auto all = prefs->All();
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].key, "vir_goldActual");
  // std::get throws when the variant holds another type, so this line checks the stored type along
  // with the value.
  EXPECT_EQ(std::get<float>(all[0].value), 2.5f);
  EXPECT_EQ(all[1].key, "vir_language");
  EXPECT_EQ(std::get<std::string>(all[1].value), "de");
  EXPECT_EQ(all[2].key, "vir_zombieKills");
  EXPECT_EQ(std::get<std::int32_t>(all[2].value), 12);
}

TYPED_TEST(PreferencesContract, KeysAndTextsAreDataNeverSql) {
  auto prefs = this->provider.Make();
  // The last key holds a zero byte and needs its length of 8 spelled out, since building it from
  // the literal alone would stop after "nul".
  const std::string keys[] = {
      "x'); DROP TABLE preferences; --", "a\"b'c", "", "ключ 鍵", "tab\there",
      std::string("nul\0byte", 8)};
  for (const auto& key : keys) prefs->SetString(key, key + "'; DELETE FROM preferences; --");
  prefs->SetInt("survivor", 1);
  // Reading starts only after all the writes, so damage done by a later key to an earlier one is
  // seen too.
  for (const auto& key : keys)
    EXPECT_EQ(prefs->GetString(key), key + "'; DELETE FROM preferences; --");
  EXPECT_EQ(prefs->GetInt("survivor"), 1);
  // Six odd keys and the survivor make 7 entries: none was merged with another, dropped or added.
  EXPECT_EQ(prefs->All().size(), std::size(keys) + 1);
}

}  // namespace
}  // namespace mf
