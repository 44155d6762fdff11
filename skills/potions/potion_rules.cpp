/*
 * Turns slot levels into table rows and rows into numbers. The stock, heal, cure and bottle
 * functions pick a slot of the recovery, healing or attack level array, Slot and Row lead from it
 * to the table row, and the outfit bonus, where there is one, comes last. Nothing is stored
 * between calls; a bottle roll draws from the caller's random stream.
 */
#include "skills/potions/potion_rules.h"

#include <array>

#include "combat/health/armor_bonus.h"
#include "core/state/data_manager.h"
#include "core/state/player_state.h"
#include "engine/core/random.h"

namespace vrpg::potion_rules {
namespace {

constexpr float kHealingRate = 0.1f;  // the healing gauge's fixed refill

template <size_t N>
int Slot(const std::array<int, N>& levels, size_t slot) {
    // A slot past the array's end counts as level 1, which Row turns into the table's index 0.
    return slot < N ? levels[slot] : 1;
}

}  // namespace

const PotionDataList::Param& Row(int slotLevel) {
    return DataManager::Tables().potionData.Row(slotLevel - 1);
}

StageStock StockFor(const PlayerState& p) {
    StageStock s;
    s.recovery = Row(Slot(p.potion_RecoveryLevel, 0)).RecoveryUsage;
    s.healing = Row(Slot(p.potion_HealingLevel, 0)).HealingUsage;
    s.attack = Row(Slot(p.potion_AttackLevel, 0)).AttackUsage;
    s.recoveryRate = Row(Slot(p.potion_RecoveryLevel, 2)).RecoveryTime;
    s.healingRate = kHealingRate;
    s.attackRate = Row(Slot(p.potion_AttackLevel, 2)).AttackTime;
    return s;
}

int RecoveryHeal(const PlayerState& p, int maxHp) {
    const float share = Row(Slot(p.potion_RecoveryLevel, 0)).RecoveryPercent;
    return armor_bonus::RecoveryHeal(p.smithy_SelectArmor,
                                     static_cast<int>(share * static_cast<float>(maxHp)));
}

float CureShare(const PlayerState& p, int stunType) {
    size_t slot = 0;
    switch (stunType) {
        case 0:
        case 3:
            slot = 1;
            break;
        case 1:
        case 6:
            slot = 2;
            break;
        case 4:
        case 5:
            slot = 3;
            break;
        case 2:
            slot = 4;
            break;
        default:
            return 0;
    }
    return Row(Slot(p.potion_HealingLevel, slot)).HealingPercent;
}

int BottleDamage(const PlayerState& p, RandomStream& random) {
    // The braces fill BottleThrower by position, so its field order of level, weapon attack and
    // outfit has to stay as it is.
    return BottleDamage(p, random, {p.currentLevel, p.currentWeaponAttack, p.smithy_SelectArmor});
}

int BottleDamage(const PlayerState& p, RandomStream& random, const BottleThrower& by) {
    const int level = Slot(p.potion_AttackLevel, 1);
    const float power = Row(level).AttackPower;
    const int baseAttack = DataManager::Tables().playerData.Row(by.level - 1).BaseAttack;
    // With slot level 3, weapon attack 20, power 0.5 and base attack 41 the roll is 3 to 29 and
    // the power part 20 (20.5 truncated), so 23 to 49 goes into the outfit bonus.
    const int roll = random.Range(level, by.weaponAttack + 10);
    return armor_bonus::BottleDamage(by.armorIndex,
                                     roll + static_cast<int>(power * static_cast<float>(baseAttack)));
}

}  // namespace vrpg::potion_rules
