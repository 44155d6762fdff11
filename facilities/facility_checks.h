#pragma once
// The checks a facility request runs before anything is charged, in the order the screen
// adds them: the first one that fails is the only refusal shown. Each passes when the
// amount held is at least the amount needed.
//
//   FacilityChecks checks;
//   checks.LevelCap(level, 30).Gold(pdata.currentGold, price).Material(pdata.leather, need);
//   if (!checks.passed()) { Refuse(checks.refusal()); return; }
#include "content/tables/row_ids.h"

namespace vrpg {

// Caution descriptions of the common refusals.
namespace FacilityRefusal {
inline constexpr int kGoldShort = desc::kNotEnoughGold;
inline constexpr int kMaterialShort = desc::kNotEnoughMaterials;
inline constexpr int kStockAtCap = desc::kStockFull;
inline constexpr int kLevelCap = desc::kAlreadyTopLevel;
inline constexpr int kSpiritExpShort = desc::kNotEnoughSpiritExp;
}  // namespace FacilityRefusal

// Stocks a screen sells stop at this count.
inline constexpr int kFacilityStockCap = 99;

class FacilityChecks {
  public:
    // Refused once `level` has reached `cap`.
    FacilityChecks& LevelCap(int level, int cap) { return Require(level < cap, FacilityRefusal::kLevelCap); }
    FacilityChecks& Gold(int held, int price) { return Require(held >= price, FacilityRefusal::kGoldShort); }
    FacilityChecks& SpiritExp(int held, int price) {
        return Require(held >= price, FacilityRefusal::kSpiritExpShort);
    }
    FacilityChecks& Material(int held, int needed) {
        return Require(held >= needed, FacilityRefusal::kMaterialShort);
    }
    // Refused once `stock` has reached `cap`.
    FacilityChecks& StockCap(int stock, int cap = kFacilityStockCap) {
        return Require(stock < cap, FacilityRefusal::kStockAtCap);
    }
    // Any other check a screen has, with its own description.
    FacilityChecks& Require(bool ok, int description) {
        if (!failed_ && !ok) {
            failed_ = true;
            refusal_ = description;
        }
        return *this;
    }

    bool passed() const { return !failed_; }
    // The description of the first failing check; only meaningful when not passed.
    int refusal() const { return refusal_; }

  private:
    bool failed_ = false;
    int refusal_ = 0;
};

}  // namespace vrpg
