// Power-ups: permanent city-wide gains bought with gold. Each acts at once for the rest of the
// level and writes its flag and its bonus to the store, so that every later level starts with the
// same multiple (the level set-up adds the bonus to its own freshly computed value).
#include <string>

#include "city/Building.h"
#include "city/BuildingKind.h"
#include "city/CityManager.h"
#include "platform/Game.h"
#include "platform/UiElements.h"
#include "store/PrefKeys.h"

namespace mf {

namespace {

// The price labels of the power-up panel.
struct PriceLabel {
  const char* label;
  int CityManager::*price;
};
constexpr PriceLabel kPriceLabels[] = {
    {"MaxUnits3XBuildCostText", &CityManager::powerUpMaxUnits3XPrice},
    {"CureBuildCostText", &CityManager::powerUpCure2XPrice},
    {"CitizensDamage2XBuildCostText", &CityManager::powerUpCitizensDamage2XPrice},
    {"MaxUnits2XBuildCostText", &CityManager::powerUpMaxUnits2XPrice},
    {"GoldBuildCostText", &CityManager::powerUpGold2XPrice},
    {"CitizensDamage3XBuildCostText", &CityManager::powerUpCitizensDamage3XPrice},
};

}  // namespace

PurchaseRefusal CityManager::PowerUp(const std::string& powerUp) {
  struct Row {
    const char* name;
    int CityManager::*price;
    bool CityManager::*used;  // nullptr: nothing is bought, only the price is taken
    const char* flagKey;
    void (*apply)(CityManager&);
  };
  static const Row kRows[] = {
      {"maxUnits2X", &CityManager::powerUpMaxUnits2XPrice, &CityManager::powerUpUsedMaxUnits2X,
       PrefKeys::kPowerUpUsedMaxUnits2X, [](CityManager& c) { c.MultiplyCapacities(2); }},
      {"maxUnits3X", &CityManager::powerUpMaxUnits3XPrice, &CityManager::powerUpUsedMaxUnits3X,
       PrefKeys::kPowerUpUsedMaxUnits3X, [](CityManager& c) { c.MultiplyCapacities(3); }},
      {"cure2X", &CityManager::powerUpCure2XPrice, &CityManager::powerUpUsedCure2X,
       PrefKeys::kPowerUpUsedCure2X,
       [](CityManager& c) {
         c.game().prefs.SetFloat(PrefKeys::kPowerUpFasterCure2X, c.cureProductionStep);
         c.cureProductionStep *= 2;
       }},
      {"gold2X", &CityManager::powerUpGold2XPrice, &CityManager::powerUpUsedGold2X,
       PrefKeys::kPowerUpUsedGold2X,
       [](CityManager& c) {
         c.game().prefs.SetFloat(PrefKeys::kPowerUpFasterGold2X, c.goldProductionStep);
         c.goldProductionStep *= 2;
       }},
      {"citizensDamage2X", &CityManager::powerUpCitizensDamage2XPrice,
       &CityManager::powerUpUsedCitizensDamage2X, PrefKeys::kPowerUpUsedCitizensDamage2X,
       [](CityManager& c) { c.MultiplyCitizenDamage(2, PrefKeys::kPowerUpCitizensDamage2X); }},
      {"citizensDamage3X", &CityManager::powerUpCitizensDamage3XPrice,
       &CityManager::powerUpUsedCitizensDamage3X, PrefKeys::kPowerUpUsedCitizensDamage3X,
       [](CityManager& c) { c.MultiplyCitizenDamage(3, PrefKeys::kPowerUpCitizensDamage3X); }},
      {"blow", &CityManager::blowBuildingPrice, nullptr, nullptr, [](CityManager&) {}},
  };
  for (const Row& row : kRows) {
    if (powerUp != row.name) continue;
    const float price = float(this->*row.price);
    if (gold < price) return PurchaseRefusal::NotEnoughGold;
    gold -= price;
    if (!row.used) return PurchaseRefusal::None;
    // The flag, its bonuses and the gold it cost reach the store together: a crash in between
    // must neither leave a power-up half bought nor give its price back.
    PreferencesStore& prefs = game().prefs;
    PreferencesGroup purchase(prefs);
    this->*row.used = true;
    prefs.SetInt(row.flagKey, 1);
    row.apply(*this);
    prefs.SetFloat(PrefKeys::kGoldActual, gold);
    return PurchaseRefusal::None;
  }
  return PurchaseRefusal::NotForSale;
}

// Writes each kind's bonus (what the next level adds to its own capacity to reach the same
// multiple), multiplies the capacities and gives every building its kind's new capacity.
void CityManager::MultiplyCapacities(int factor) {
  for (int k = 0; k < kBuildingKindCount; ++k) {
    int& capacity = kinds[size_t(k)].maxUnits;
    game().prefs.SetInt(PrefKeys::PowerUpMaxUnitsKey(factor, kBuildingKinds[size_t(k)].fieldSuffix),
                        capacity * (factor - 1));
    capacity *= factor;
  }
  for (KindState& kind : kinds)
    for (Building* b : kind.buildings) b->maxUnit = kind.maxUnits;
}

void CityManager::MultiplyCitizenDamage(int factor, const char* bonusKey) {
  game().prefs.SetFloat(bonusKey, citizenKillsPerSec * float(factor - 1));
  citizenKillsPerSec *= float(factor);
  ForEachBuildingInSwitchOrder([&](Building& b) { b.citizenKillsPerSec = citizenKillsPerSec; });
}

void CityManager::SetPowerUpPrices() {
  for (const PriceLabel& p : kPriceLabels) {
    SceneObject* o = scene().Find(p.label);
    if (auto* text = o ? o->Get<Text>() : nullptr) text->text = std::to_string(this->*p.price);
  }
}

}  // namespace mf
