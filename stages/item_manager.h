#pragma once
// The drop tables of a battle scene and the found-weapon window. It sits on the object tagged
// "UIManager". Every drop process is called by the loot source with the source's transform
// and spawns its pick-ups there at once; the weapon pick-up calls GetWeaponItemProcess when
// the hero touches it, which rolls a weapon or shield for the hero's level and offers to sell
// or equip it.
#include <deque>
#include <string>
#include <vector>

#include "combat/health/health_listener.h"
#include "core/scene/method_names.h"
#include "engine/core/component.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"
#include "stages/drop_tables.h"

namespace vrpg {

class BattlePlayerSound;
class Equipment_Manager;
class HexagonBaseData;
class Image;
class PlayerBaseData;
class Text;
class Transform;
class UI_InterFaceManager;

class Item_Manager : public Component, public HealthListener {
    VRPG_COMPONENT(Item_Manager)
    static void RegisterMethods(MethodTable& t) {
        t.Add(method::kButtonEvent_BuyWeapon, &Item_Manager::ButtonEvent_BuyWeapon);
        t.Add(method::kButtonEvent_MountingWeapon, &Item_Manager::ButtonEvent_MountingWeapon);
    }

    // The found-weapon window: [0] item name, [1] first value's label, [2] second value's
    // label, [3] price label.
    std::vector<Ref<Text>> explanText;
    // [0] first value comparison, [1] second value comparison, [2] price.
    std::vector<Ref<Text>> valueText;
    std::vector<Ref<Text>> buttonText;  // sell, equip
    Ref<Image> weaponBaseImage;
    std::vector<std::string> swordImage, axeImage, maceImage;  // sprites by weapon index 0..8
    std::vector<std::string> shieldImage;                      // sprites by shield index 0..12
    std::vector<Prefab> dieFxs;                                // death effects by type 0, 1, 2
    std::vector<Prefab> stillItems;                            // two shop-item looks
    std::vector<Prefab> findItems;                             // two shop-item looks of the dog's finds
    std::vector<Prefab> gemItems;                              // exp gems by kind 0, 1, 2
    Prefab coin, seed, wood, fruit, tool, powder;
    Prefab weaponItem;
    Ref<GameObject> weaponWindowRoot;

    Ref<PlayerBaseData> pdata;
    Ref<HexagonBaseData> hdata;
    Ref<BattlePlayerSound> bSound;
    Ref<Equipment_Manager> eManager;
    Ref<UI_InterFaceManager> iManager;

    // The last roll of the found-weapon window.
    int weaponTypeSelect = 0;  // 0 sword, 1 axe, 2 mace, 3 shield
    int weaponIndex = 0;
    int shieldIndex = 0;
    int newWeaponAttack = 0;
    int newCritical = 0;
    float newShieldDefence = 0;
    float newSkillPoint = 0;
    int newPrice = 0;

    // Set by the stage set-up: shop items roll kinds 0..itemLength; exp gems shrink from
    // enemies of expMaxLimitLevel on.
    int itemLength = 0;
    int expMaxLimitLevel = 0;

    void Start() override;

    // An enemy's loot, by its kind; a kill for a villager's field quest drops nothing.
    void OnEnemyDown(EnemyDieResult& enemy) override;

    // Drop processes, by the loot source.
    void DieResultItemProcess(Transform& itemPos, int dieFxType, int minAmount, int maxAmount, int gemLength,
                              int monsterLevel);
    void GetWeaponItemResult(Transform& itemPos);
    void CastBattlDieResultItemProcess(Transform& itemPos, int dieFxType, int monsterLevel);
    void StillItemProcess(Transform& itemPos);
    void FindItemProcess(Transform& itemPos);
    void TreeItemProcess(Transform& itemPos);
    void StoneItemProcess(Transform& itemPos);
    void GravestoneItemProcess(Transform& itemPos);
    void BoxOpenItemProcess(Transform& itemPos, int weaponAmount, int itemAmount, int goldAmount);
    void PortOpenItemProcess(Transform& itemPos);
    void PVPItemProcess(Transform& itemPos, int weaponAmount, int itemAmount, int goldAmount, int seedAmount);
    void BattleItemProcess(Transform& itemPos, int goldAmount, int gemAmount);

    // The found-weapon window.
    void GetWeaponItemProcess(int weaponType);
    void ButtonEvent_BuyWeapon();
    void ButtonEvent_MountingWeapon();

    // Finds touched while an offer is open, shown in turn once it is answered.
    int pendingOfferCount() const { return static_cast<int>(pendingOffers_.size()); }

  private:
    struct WeaponOffer {
        int weaponTypeSelect = 0, weaponIndex = 0, shieldIndex = 0;
        int newWeaponAttack = 0, newCritical = 0;
        float newShieldDefence = 0, newSkillPoint = 0;
        int newPrice = 0;
    };
    void FindPartners();
    void ShowOffer(const WeaponOffer& offer);
    void CloseOffer();
    DropContext Context() const;
    void SpawnAll(const std::vector<LootDrop>& drops, Transform& itemPos);
    void SpawnOne(const LootDrop& drop, Transform& itemPos);
    const Prefab* TemplateFor(const LootDrop& drop) const;
    void RefreshHud();

    std::deque<WeaponOffer> pendingOffers_;
};

}  // namespace vrpg
