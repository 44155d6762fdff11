/*
 * Works out what a decided ranked battle earns and moves it into the player's state.
 * RankedRewardOf only computes, while PayRankedResult applies its amounts and then clears the loot
 * totals. Call the payment once per battle: a second call would still pay the fixed win amounts
 * and the points.
 */
#include "ranked/ranked_result.h"

#include "village/economy/currency_change.h"

namespace vrpg {

namespace {
constexpr float kGoldFactors[] = {2.0f, 1.8f, 1.6f, 1.4f, 1.2f, 1.0f, 0.8f, 0.6f, 0.4f, 0.2f, 0.1f};
constexpr float kExpFactors[] = {1.0f, 0.9f, 0.8f, 0.7f, 0.6f, 0.5f, 0.4f, 0.3f, 0.2f, 0.1f, 0.05f};
constexpr int kClasses = 11;
constexpr float kLossShare = 0.2f;

int Bonus(const float (&factors)[kClasses], int amount, int classIndex) {
    if (classIndex < 0 || classIndex >= kClasses) return 0;
    // The cast drops the fraction, so bonuses round down for positive amounts.
    return static_cast<int>(static_cast<float>(amount) * factors[classIndex]);
}

int LossShare(int loot) { return static_cast<int>(static_cast<float>(loot) * kLossShare); }

void Add(int& field, int amount) { ApplyCurrencyChange(field, amount, true, false); }
void Take(int& field, int amount) { ApplyCurrencyChange(field, amount, false, true); }
}  // namespace

int ClassBonusGold(int amount, int classIndex) { return Bonus(kGoldFactors, amount, classIndex); }

int ClassBonusExp(int amount, int classIndex) { return Bonus(kExpFactors, amount, classIndex); }

RankedReward RankedRewardOf(bool win, int lootGold, int lootExp, int classIndex) {
    RankedReward r;
    r.gold = win ? lootGold + kWinGold : LossShare(lootGold);
    r.exp = win ? lootExp + kWinExp : LossShare(lootExp);
    r.bonusGold = ClassBonusGold(r.gold, classIndex);
    r.bonusExp = ClassBonusExp(r.exp, classIndex);
    r.points = win ? kWinPoints : kLossPoints;
    return r;
}

RankedReward PayRankedResult(bool win, PlayerState& p, HexagonState& h) {
    const int lootGold = h.hexagonGetTotalGoldAmount, lootExp = h.hexagonGetTotalExpAmount;
    const RankedReward r = RankedRewardOf(win, lootGold, lootExp, h.hexagonClassIndex);
    if (win) {
        // The loot was credited as it was picked up and stays.
        Add(p.currentGold, r.bonusGold + kWinGold);
        Add(p.currentSpiritExp, r.bonusExp + kWinExp);
    } else {
        // Taking comes first because the purse stops at 0. With 30 gold left, 100 loot and 60 due,
        // this order ends at 60, while adding first would end at 0.
        Take(p.currentGold, lootGold);
        Add(p.currentGold, r.gold + r.bonusGold);
        Take(p.currentSpiritExp, lootExp);
        Add(p.currentSpiritExp, r.exp + r.bonusExp);
    }
    Add(h.hexagonWinPoint, r.points);
    h.hexagonGetTotalGoldAmount = 0;
    h.hexagonGetTotalExpAmount = 0;
    return r;
}

}  // namespace vrpg
