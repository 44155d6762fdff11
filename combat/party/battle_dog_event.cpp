/*
 * Turns the dog model's clip events into results: a bite either robs the target foe or hurts it,
 * and a dig drops the find and uses up the hidden item. Start caches the dog, the item manager and
 * the player data; the bite then reads the dog's current target at the moment its event fires. The
 * closing events clear the dog's action flags, so they must come after the bite or dig they end.
 */
#include "combat/party/battle_dog_event.h"

#include "combat/health/armor_bonus.h"
#include "combat/health/enemy_die_result.h"
#include "combat/party/battle_dog.h"
#include "core/scene/method_names.h"
#include "core/scene/tags.h"
#include "core/state/player_base_data.h"
#include "engine/core/engine.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "stages/item_manager.h"

namespace vrpg {

void BattleDog_Event::RegisterMethods(MethodTable& t) {
    t.Add(method::kFrameEvent_NormalDamage, &BattleDog_Event::FrameEvent_NormalDamage);
    t.Add(method::kFraneEvent_AttackOffCheck, &BattleDog_Event::FraneEvent_AttackOffCheck);
    t.Add(method::kFrameEvent_FindFxOn, &BattleDog_Event::FrameEvent_FindFxOn);
    t.Add(method::kFraneEvent_FindOffCheck, &BattleDog_Event::FraneEvent_FindOffCheck);
}

void BattleDog_Event::Start() {
    bDog = GetComponentInParent<BattleDog>(true);
    if (GameObject* ui = FindWithTag(kUIManagerTag)) iManager = ui->GetComponent<Item_Manager>();
    if (GameObject* state = FindWithTag(kDataManagerTag)) pdata = state->GetComponent<PlayerBaseData>();
}

float BattleDog_Event::BiteExtra(int baseAttack) const {
    return Engine::Current()->random().Range(3.0f, static_cast<float>(baseAttack) * 0.1f);
}

void BattleDog_Event::FrameEvent_NormalDamage() {
    const int outfit = pdata ? pdata->smithy_SelectArmor : 0;
    // The integer draw leaves out its upper bound: odds of 4 give 0 to 3, so the 1 that means a
    // steal comes up one time in four.
    stillNumber = Engine::Current()->random().Range(0, armor_bonus::DogStealOdds(outfit));
    GameObject* mouth = findItemPosition ? findItemPosition.get() : &gameObject();
    EnemyDieResult* foe = bDog && bDog->target ? bDog->target->GetComponent<EnemyDieResult>() : nullptr;
    if (foe && pdata) {
        const int base = pdata->GetPlayerData(pdata->currentLevel).BaseAttack;
        // A foe in the middle of its own attack is not made to flinch, but the bite still counts.
        if (!foe->isAttack) foe->isHit = true;
        if (stillNumber == 1) {
            // With a limit of 2 and one item gone, this bite takes the second, raises the count to
            // 2 and so also passes the next check and deals damage.
            if (foe->itemCount < foe->maxDropItemAmount) {
                if (iManager) iManager->StillItemProcess(mouth->transform());
                ++foe->itemCount;
            }
            // A foe robbed to its limit is bitten instead, the robbing bite included.
            if (foe->itemCount >= foe->maxDropItemAmount) {
                damage = armor_bonus::DogHitAfterSteals(outfit, pdata->dogLevel, base, BiteExtra(base));
                foe->EnemyDamage(damage);
            }
        } else {
            damage = armor_bonus::DogBite(outfit, pdata->dogLevel, base, BiteExtra(base));
            foe->EnemyDamage(damage);
        }
    }
    // The effect plays even when there was no foe to bite.
    if (attackFx) Instantiate(attackFx, mouth->transform().position(), mouth->transform().rotation());
}

void BattleDog_Event::FraneEvent_AttackOffCheck() {
    if (bDog) bDog->isAttack = bDog->isTarget = false;
}

void BattleDog_Event::FrameEvent_FindFxOn() {
    if (!findItemFx) return;
    const GameObject* mouth = findItemPosition ? findItemPosition.get() : &gameObject();
    Instantiate(findItemFx, mouth->transform().position(), Quaternion::identity());
}

void BattleDog_Event::FraneEvent_FindOffCheck() {
    GameObject* mouth = findItemPosition ? findItemPosition.get() : &gameObject();
    if (iManager) iManager->FindItemProcess(mouth->transform());
    if (!bDog) return;
    BattleDog& dog = *bDog;
    dog.isAttack = dog.isTarget = dog.isFind = false;
    if (dog.agent) dog.agent->speed = 8;
    // Deactivating the item is what uses it up, so this has to happen before the reference is
    // dropped.
    if (dog.targetItem) dog.targetItem->SetActive(false);
    dog.targetItem = nullptr;
}

}  // namespace vrpg
