/*
 * Turns loot events into pick-ups on the ground, and touched weapon finds into sell-or-equip
 * offers. Each drop process asks a drops:: function for a list of LootDrop values; SpawnAll walks
 * it, TemplateFor picks the prefab, and SpawnOne writes kind and value into the copy. A touched
 * weapon goes through GetWeaponItemProcess, which rolls its values once and either shows the offer
 * or queues it. ShowOffer copies the offer into the public fields, the button handlers apply those
 * fields to the player state, and CloseOffer brings up the next in the queue.
 */
#include "stages/item_manager.h"

#include "combat/health/enemy_die_result.h"
#include "combat/party/battle_player_sound.h"
#include "combat/party/item_equipment.h"
#include "content/tables/row_ids.h"
#include "core/equipment/equipment_manager.h"
#include "core/scene/tags.h"
#include "core/state/data_manager.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/math/saturating.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "skills/hud/ui_interface_manager.h"
#include "stages/found_weapon.h"
#include "stages/item_drap_process.h"
#include "stages/quests/quest_check_process.h"

namespace vrpg {
namespace {

// An index past the list or an unset slot is skipped, so a window with fewer texts still works.
void SetText(const std::vector<Ref<Text>>& texts, size_t index, const std::string& value) {
    if (index < texts.size() && texts[index]) texts[index]->text = value;
}

// Null for an index outside the list and for an unset prefab, so callers need one test. The
// pointer leads into the list and holds only until that list changes.
const Prefab* At(const std::vector<Prefab>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size()) || !list[static_cast<size_t>(index)])
        return nullptr;
    return &list[static_cast<size_t>(index)];
}

const std::string* SpriteAt(const std::vector<std::string>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return &list[static_cast<size_t>(index)];
}

// Raises one flag and clears none, so the template must come with its kind flags off.
// ItemDrapProcess credits the first set flag in its own order: a gold drop on a template with
// isItem set would be credited as a shop item.
void MarkLoot(ItemDrapProcess& p, const LootDrop& drop) {
    switch (drop.kind) {
        case LootKind::Item:
            p.isItem = true, p.itemType = drop.value;
            break;
        case LootKind::Exp:
            p.isExp = true, p.expAmount = drop.value;
            break;
        case LootKind::Gold:
            p.isGold = true, p.goldAmount = drop.value;
            break;
        case LootKind::Seed:
            p.isSeed = true, p.seedType = drop.value;
            break;
        case LootKind::Wood:
            p.isWood = true;
            break;
        case LootKind::Fruit:
            p.isFruit = true;
            break;
        case LootKind::Tool:
            p.isTool = true;
            break;
        case LootKind::Powder:
            p.isPowder = true;
            break;
        // SpawnOne returns before this call for weapons, whose kind goes into Item_Equipment.
        case LootKind::Weapon:
            break;
    }
}

}  // namespace

// Called from Start and again by GetWeaponItemProcess while pdata is empty, so a state object that
// appears later is still found.
void Item_Manager::FindPartners() {
    if (GameObject* state = FindWithTag(kDataManagerTag)) {
        pdata = state->GetComponent<PlayerBaseData>();
        hdata = state->GetComponent<HexagonBaseData>();
    }
    if (GameObject* ui = FindWithTag(kUIManagerTag)) {
        bSound = ui->GetComponent<BattlePlayerSound>();
        eManager = ui->GetComponent<Equipment_Manager>();
        iManager = ui->GetComponent<UI_InterFaceManager>();
    }
}

void Item_Manager::Start() {
    FindPartners();
    // GetWeaponItemProcess takes an active window for an open offer, so one left on by the scene
    // would send the first find into the queue.
    if (weaponWindowRoot) weaponWindowRoot->SetActive(false);
}

DropContext Item_Manager::Context() const {
    DropContext c;
    // Level 1 stands in when there is no player state, so drops can still be rolled.
    c.heroLevel = pdata ? pdata->currentLevel : 1;
    c.itemLength = itemLength;
    c.expMaxLimitLevel = expMaxLimitLevel;
    return c;
}

// Null when the scene has no template for the kind or the look is out of range; SpawnOne then logs
// it. The pointers lead to this component's own members.
const Prefab* Item_Manager::TemplateFor(const LootDrop& drop) const {
    switch (drop.kind) {
        case LootKind::Item:
            return At(drop.found ? findItems : stillItems, drop.look);
        case LootKind::Exp:
            return At(gemItems, drop.look);
        case LootKind::Gold:
            return coin ? &coin : nullptr;
        case LootKind::Seed:
            return seed ? &seed : nullptr;
        case LootKind::Wood:
            return wood ? &wood : nullptr;
        case LootKind::Fruit:
            return fruit ? &fruit : nullptr;
        case LootKind::Tool:
            return tool ? &tool : nullptr;
        case LootKind::Powder:
            return powder ? &powder : nullptr;
        case LootKind::Weapon:
            return weaponItem ? &weaponItem : nullptr;
    }
    return nullptr;
}

void Item_Manager::SpawnOne(const LootDrop& drop, Transform& itemPos) {
    const Prefab* prefab = TemplateFor(drop);
    if (!prefab) {
        // A scene without the template loses that one pick-up, not the whole drop.
        Log::Error("Item_Manager: no pick-up template for loot kind " +
                   std::to_string(static_cast<int>(drop.kind)));
        return;
    }
    GameObject* copy = Instantiate(*prefab, itemPos.position(), Quaternion::identity());
    if (auto* agent = copy->GetComponent<NavMeshAgent>()) agent->SetEnabled(true);
    if (drop.kind == LootKind::Weapon) {
        // A weapon drop carries just its type; grade, values and price are rolled when the hero
        // touches it.
        if (auto* equipment = copy->GetComponentInChildren<Item_Equipment>(true))
            equipment->weaponType = drop.value;
        return;
    }
    if (auto* pickup = copy->GetComponentInChildren<ItemDrapProcess>(true)) MarkLoot(*pickup, drop);
}

void Item_Manager::SpawnAll(const std::vector<LootDrop>& drops, Transform& itemPos) {
    for (const LootDrop& drop : drops) SpawnOne(drop, itemPos);
}

// The order of the tests decides the table. Castle battles come first, so a castle boss gets the
// castle drops and not the boss ones, and an enemy flagged both boss and middle boss counts as a
// boss.
void Item_Manager::OnEnemyDown(EnemyDieResult& enemy) {
    if (const auto* quest = enemy.GetComponent<QuestCheckProcess>(); quest && quest->isNpcQuest) return;
    Transform& at = enemy.transform();
    const int level = enemy.currentLevel;
    if (enemy.isCastleBattle) {
        CastBattlDieResultItemProcess(at, enemy.isBoss || enemy.isMiddleBoss ? 1 : 0, level);
    } else if (enemy.isBoss) {
        // Boss and middle boss share death effect 1, gem length 3 and the extra weapon roll; they
        // differ in the amount bounds, 5 and 12 here against 4 and 7.
        DieResultItemProcess(at, 1, 5, 12, 3, level);
        GetWeaponItemResult(at);
    } else if (enemy.isMiddleBoss) {
        DieResultItemProcess(at, 1, 4, 7, 3, level);
        GetWeaponItemResult(at);
    } else {
        DieResultItemProcess(at, 0, 1, 2, 2, level);
    }
}

void Item_Manager::DieResultItemProcess(Transform& itemPos, int dieFxType, int minAmount, int maxAmount,
                                        int gemLength, int monsterLevel) {
    // A missing effect is passed over and the loot still falls.
    if (const Prefab* fx = At(dieFxs, dieFxType))
        Instantiate(*fx, itemPos.position(), Quaternion::identity());
    SpawnAll(drops::DieResult(gameObject().engine().random(), Context(), minAmount, maxAmount, gemLength,
                              monsterLevel),
             itemPos);
}

void Item_Manager::GetWeaponItemResult(Transform& itemPos) {
    // No context is passed: the hero's level counts only when the weapon is touched.
    SpawnAll(drops::Weapon(gameObject().engine().random()), itemPos);
}

void Item_Manager::CastBattlDieResultItemProcess(Transform& itemPos, int /*dieFxType*/, int monsterLevel) {
    SpawnAll(drops::CastleBattleDieResult(gameObject().engine().random(), monsterLevel), itemPos);
}

void Item_Manager::StillItemProcess(Transform& itemPos) {
    SpawnAll(drops::Still(gameObject().engine().random(), Context()), itemPos);
}

void Item_Manager::FindItemProcess(Transform& itemPos) {
    SpawnAll(drops::Find(gameObject().engine().random(), Context()), itemPos);
}

void Item_Manager::TreeItemProcess(Transform& itemPos) {
    SpawnAll(drops::Tree(gameObject().engine().random(), Context()), itemPos);
}

void Item_Manager::StoneItemProcess(Transform& itemPos) {
    SpawnAll(drops::Stone(gameObject().engine().random(), Context()), itemPos);
}

void Item_Manager::GravestoneItemProcess(Transform& itemPos) {
    SpawnAll(drops::Gravestone(gameObject().engine().random(), Context()), itemPos);
}

void Item_Manager::BoxOpenItemProcess(Transform& itemPos, int weaponAmount, int itemAmount, int goldAmount) {
    SpawnAll(drops::BoxOpen(gameObject().engine().random(), Context(), weaponAmount, itemAmount, goldAmount),
             itemPos);
}

void Item_Manager::PortOpenItemProcess(Transform& itemPos) {
    SpawnAll(drops::PortOpen(gameObject().engine().random(), Context()), itemPos);
}

void Item_Manager::PVPItemProcess(Transform& itemPos, int weaponAmount, int itemAmount, int goldAmount,
                                  int seedAmount) {
    SpawnAll(drops::Pvp(gameObject().engine().random(), Context(), weaponAmount, itemAmount, goldAmount,
                        seedAmount),
             itemPos);
}

void Item_Manager::BattleItemProcess(Transform& itemPos, int goldAmount, int gemAmount) {
    // The opponent's level comes from the hexagon state and falls back to 1 without it.
    int opponentLevel = hdata ? hdata->hexagonUserLevel : 1;
    SpawnAll(drops::Battle(gameObject().engine().random(), Context().heroLevel, opponentLevel, goldAmount,
                           gemAmount),
             itemPos);
}

// ---- The found-weapon window ----

void Item_Manager::GetWeaponItemProcess(int weaponType) {
    if (!pdata) FindPartners();
    PlayerBaseData* p = pdata.get();
    if (!p) {
        Log::Error("Item_Manager: no live player state; the found weapon is not offered");
        return;
    }
    // Tested before the first draw, so a bad kind leaves the random stream untouched and queues
    // nothing.
    if (weaponType < 0 || weaponType > 3) {
        Log::Error("Item_Manager: found item of unknown kind " + std::to_string(weaponType));
        return;
    }
    WeaponOffer offer;
    RandomStream& random = gameObject().engine().random();
    // One call gives both rows whatever the kind: at level 23, weapon row 4 and a shield row from
    // 6 to 8. The kind then decides which of them is used.
    EquipmentGrade grade = RollEquipmentGrade(random, p->currentLevel);
    offer.weaponTypeSelect = weaponType;
    offer.weaponIndex = grade.weaponIndex;
    offer.shieldIndex = grade.shieldIndex;
    if (weaponType < 3) {
        // Attack scales with the base attack of the hero's level at this moment. A queued find
        // keeps these numbers even if the hero levels up before it is shown.
        FoundWeaponValues v = RollWeaponValues(random, p->GetWeaponData(grade.weaponIndex),
                                               p->GetPlayerData(p->currentLevel).BaseAttack);
        offer.newWeaponAttack = v.attack, offer.newCritical = v.critical, offer.newPrice = v.price;
    } else {
        FoundShieldValues v = RollShieldValues(random, p->GetShieldData(grade.shieldIndex));
        offer.newShieldDefence = v.defence, offer.newSkillPoint = v.skillPoint, offer.newPrice = v.price;
    }
    // An offer still open is not overwritten: the new find waits its turn, so no find is lost.
    if (weaponWindowRoot && weaponWindowRoot->activeSelf()) {
        pendingOffers_.push_back(offer);
        return;
    }
    ShowOffer(offer);
}

// Fills the window from an offer rolled earlier. The comparison reads the equipped values now, not
// at the time of the roll, so a queued find is measured against whatever was equipped in between.
void Item_Manager::ShowOffer(const WeaponOffer& offer) {
    PlayerBaseData* p = pdata.get();
    if (!p) return;
    weaponTypeSelect = offer.weaponTypeSelect;
    weaponIndex = offer.weaponIndex;
    shieldIndex = offer.shieldIndex;
    newWeaponAttack = offer.newWeaponAttack;
    newCritical = offer.newCritical;
    newShieldDefence = offer.newShieldDefence;
    newSkillPoint = offer.newSkillPoint;
    newPrice = offer.newPrice;
    const std::string* sprite = nullptr;
    // Kinds 0 to 2 read the weapon lists by weaponIndex, kind 3 the shield list by shieldIndex;
    // both fill the same text slots.
    if (weaponTypeSelect < 3) {
        const std::vector<std::string>& pictures = weaponTypeSelect == 0   ? swordImage
                                                   : weaponTypeSelect == 1 ? axeImage
                                                                           : maceImage;
        sprite = SpriteAt(pictures, weaponIndex);
        SetText(explanText, 0, p->GetWeaponName(weaponIndex, weaponTypeSelect));
        SetText(explanText, 1, p->GetDescription(desc::kFoundAttackLabel));
        SetText(explanText, 2, p->GetDescription(desc::kFoundCriticalLabel));
        SetText(valueText, 0, CompareWeaponAttack(p->currentWeaponAttack, newWeaponAttack));
        SetText(valueText, 1, CompareCritical(p->currentCriticalAmount, newCritical));
    } else {
        sprite = SpriteAt(shieldImage, shieldIndex);
        SetText(explanText, 0, p->GetShieldName(shieldIndex));
        SetText(explanText, 1, p->GetDescription(desc::kFoundDefenceLabel));
        SetText(explanText, 2, p->GetDescription(desc::kFoundSkillGaugeLabel));
        SetText(valueText, 0, CompareShieldDefence(p->currentShieldDefence, newShieldDefence));
        SetText(valueText, 1, CompareSkillPoint(p->currentSkillPoint, newSkillPoint));
    }
    // Without a sprite for the index the previous picture stays.
    if (weaponBaseImage && sprite) weaponBaseImage->sprite = *sprite;
    SetText(explanText, 3, p->GetDescription(desc::kPriceLabel));
    SetText(valueText, 2, std::to_string(newPrice));
    SetText(buttonText, 0, p->GetDescription(desc::kSellButton));
    SetText(buttonText, 1, p->GetDescription(desc::kEquipButton));
    // Shown last, with its texts in place; from here on new finds are queued.
    if (weaponWindowRoot) weaponWindowRoot->SetActive(true);
}

// Hides the window and updates the HUD first, since the handlers have just changed gold or
// equipment, then shows the oldest waiting offer. With two waiting, the window opens again at once
// and one is left.
void Item_Manager::CloseOffer() {
    if (weaponWindowRoot) weaponWindowRoot->SetActive(false);
    RefreshHud();
    if (pendingOffers_.empty()) return;
    // Copied out, because pop_front destroys the element.
    WeaponOffer next = pendingOffers_.front();
    pendingOffers_.pop_front();
    ShowOffer(next);
}

// Sells the find: its price goes to gold and the equipped item stays.
void Item_Manager::ButtonEvent_BuyWeapon() {
    PlayerBaseData* p = pdata.get();
    if (!p) return;
    if (bSound) bSound->SFXSound(13);
    AddTo(p->currentGold, newPrice);
    CloseOffer();
}

void Item_Manager::ButtonEvent_MountingWeapon() {
    PlayerBaseData* p = pdata.get();
    if (!p) return;
    // Equipping adds the item's weight but never past the restaurant's plain limit.
    int maxWeight = DataManager::Tables().cookingData.Row(p->cookingLevel).MaxWeight;
    // With a limit of 100, a weight of 95 goes to 105 and is cut to 100 below.
    if (p->currentWeight < maxWeight) p->currentWeight += 10;
    if (p->currentWeight >= maxWeight) p->currentWeight = maxWeight;
    // The state is written before CloseOffer, because the next offer is compared with these
    // values.
    if (weaponTypeSelect == 3) {
        p->currentShieldIndex = shieldIndex;
        p->currentShieldDefence = newShieldDefence;
        p->currentSkillPoint = newSkillPoint;
        if (eManager) eManager->MountingShield(shieldIndex);
    } else {
        p->currentWeaponType = weaponTypeSelect;
        p->currentWeaponIndex = weaponIndex;
        p->currentWeaponAttack = newWeaponAttack;
        p->currentCriticalAmount = newCritical;
        if (eManager) eManager->MountingWeapon(weaponTypeSelect, weaponIndex);
    }
    if (bSound) bSound->SFXSound(14);
    CloseOffer();
}

void Item_Manager::RefreshHud() {
    if (iManager) iManager->UIUpdateView();
}

}  // namespace vrpg
