/*
 * A dropped weapon that slides to a random spot and waits for the hero to come within reach. Start
 * looks up the hero, the player data and the item manager and fixes the carry limit; Update then
 * measures the distance and either hands the weapon over or refuses it for weight.
 */
#include "combat/party/item_equipment.h"

#include "combat/party/battle_player.h"
#include "core/scene/geometry.h"
#include "core/scene/tags.h"
#include "core/state/data_manager.h"
#include "engine/animation/animation.h"
#include "engine/core/engine.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "stages/item_manager.h"
#include "stages/pickup_motion.h"

namespace vrpg {

void Item_Equipment::Start() {
    if (GameObject* state = FindWithTag(kDataManagerTag)) pdata = state->GetComponent<PlayerBaseData>();
    if (GameObject* ui = FindWithTag(kUIManagerTag)) iManager = ui->GetComponent<Item_Manager>();
    if (GameObject* hero = FindWithTag(kPlayerTag)) {
        bPlayer = hero->GetComponent<BattlePlayer>();
        speechPosition = HeroSpeechPoint(*hero);
    }
    agent = GetComponent<NavMeshAgent>();
    // All models are hidden first, so that just the one matching weaponType shows; a type outside
    // the list shows none.
    for (const Ref<GameObject>& model : equepmentObj)
        if (model) model->SetActive(false);
    if (weaponType >= 0 && weaponType < static_cast<int>(equepmentObj.size()) &&
        equepmentObj[static_cast<size_t>(weaponType)])
        equepmentObj[static_cast<size_t>(weaponType)]->SetActive(true);
    GetNewPath();
    // The delayed call to agentOff ends the slide begun by GetNewPath.
    Invoke(method::kAgentOff, kPickupSlideSeconds);
    if (pdata) maxWT = PickupCarryLimit(*pdata);
}

void Item_Equipment::GetNewPath() {
    RandomStream& random = gameObject().engine().random();
    // The spot is drawn around the place where the item appeared, and without an agent the item
    // stays there.
    itemPosition = RandomSpherInPoint(random, 20, transform().position());
    if (agent) agent->SetDestination(itemPosition);
}

void Item_Equipment::agentOff() { StopSliding(agent.get()); }

void Item_Equipment::Update() {
    BattlePlayer* hero = bPlayer.get();
    PlayerBaseData* p = pdata.get();
    // Without a hero or player data the item cannot be picked up.
    if (!hero || !p) return;
    distance = Vector3::Distance(transform().position(), hero->transform().position());
    if (!StepOntoPickup(distance, kPickupReach, isIn, isCheck)) return;
    if (p->currentWeight < maxWT) GetItemProcess();
    if (p->currentWeight >= maxWT) FullItemProcess();
}

void Item_Equipment::GetItemProcess() {
    // The manager is given just the weapon type. The item then removes itself, whether or not a
    // manager was found.
    if (iManager) iManager->GetWeaponItemProcess(weaponType);
    if (pickItemFx) Instantiate(pickItemFx, transform().position(), Quaternion::identity());
    Destroy(&gameObject());
}

void Item_Equipment::FullItemProcess() {
    if (pdata) RefuseForFullBag(*pdata, maxWT, ani.get(), speechPosition.get(), playerSpeechPrefab);
}

}  // namespace vrpg
