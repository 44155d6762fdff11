/*
 * Runs one loot pick-up from its drop to its removal. Start finds the hero, the live state and the
 * HUD, sends the pick-up sliding and sets the timer that stops it; Update then measures the
 * distance to the hero until the pick-up is stepped on. GetItemProcess credits the first kind
 * whose flag is set, shows the speech and destroys the object, while FullItemProcess passes goods
 * to the full-bag refusal. The spawner must have set the kind flag and its value before the hero
 * gets there.
 */
#include "stages/item_drap_process.h"

#include <string>

#include "combat/party/battle_player.h"
#include "content/tables/row_ids.h"
#include "core/scene/geometry.h"
#include "core/scene/tags.h"
#include "core/state/data_manager.h"
#include "engine/animation/animation.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/math/saturating.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "skills/hud/ui_interface_manager.h"
#include "stages/carry_limit.h"
#include "stages/pickup_motion.h"

namespace vrpg {
namespace {

// Only the name is coloured; the line break puts the pick-up dialogue on a line of its own.
std::string Obtained(const std::string& what, const PlayerBaseData& p) {
    return "<color=#FEC544>" + what + "</color> " + p.GetDescription(desc::kObtainedWord) + "\r\n";
}

// Adds to a stock by kind; a kind outside the stock list is a content fault, logged and skipped.
template <size_t N>
void AddStock(std::array<int, N>& stock, int kind, int amount, const char* what) {
    if (kind < 0 || kind >= static_cast<int>(N)) {
        Log::Error(std::string("Pick-up of unknown ") + what + " kind " + std::to_string(kind));
        return;
    }
    AddTo(stock[static_cast<size_t>(kind)], amount);
}

}  // namespace

void ItemDrapProcess::Start() {
    if (GameObject* state = FindWithTag(kDataManagerTag)) {
        pdata = state->GetComponent<PlayerBaseData>();
        hdata = state->GetComponent<HexagonBaseData>();
    }
    if (GameObject* hero = FindWithTag(kPlayerTag)) {
        bPlayer = hero->GetComponent<BattlePlayer>();
        speechPosition = HeroSpeechPoint(*hero);
    }
    agent = GetComponent<NavMeshAgent>();
    if (GameObject* ui = FindWithTag(kUIManagerTag)) uManager = ui->GetComponent<UI_InterFaceManager>();
    // Needs the agent fetched above; without one no slide is started.
    GetNewPath();
    Invoke(method::kAgentOff, kPickupSlideSeconds);
    if (pdata) maxWT = PickupCarryLimit(*pdata);
}

void ItemDrapProcess::GetNewPath() {
    RandomStream& random = gameObject().engine().random();
    // Speed, radius and point are drawn before the agent is tested, so a pick-up without an agent
    // uses up the same random numbers.
    float speed = random.Range(3.5f, 6.5f);
    float radius = random.Range(15.0f, 20.0f);
    itemPosition = RandomSpherInPoint(random, radius, transform().position());
    if (!agent) return;
    agent->speed = speed;
    agent->SetDestination(itemPosition);
}

void ItemDrapProcess::agentOff() { StopSliding(agent.get()); }

void ItemDrapProcess::Update() {
    BattlePlayer* hero = bPlayer.get();
    PlayerBaseData* p = pdata.get();
    if (!hero || !p) return;
    distance = Vector3::Distance(transform().position(), hero->transform().position());
    if (!StepOntoPickup(distance, kPickupReach, isIn, isCheck)) return;
    if (!IsGood()) {
        GetItemProcess();
        return;
    }
    // Any room at all is enough: the item's own weight is not tested, and an overshoot is cut in
    // GetItemProcess.
    if (p->currentWeight < maxWT) GetItemProcess();
    if (p->currentWeight >= maxWT) FullItemProcess();
}

void ItemDrapProcess::GetItemProcess() {
    PlayerBaseData* p = pdata.get();
    if (!p) return;
    RandomStream& random = gameObject().engine().random();
    int& weight = p->currentWeight;
    auto clamp = [&] {
        if (weight >= maxWT) weight = maxWT;
    };
    // With a limit of 100 and a weight of 98, an amount of 6 gives 104, cut to 100.
    auto addWeight = [&](int amount) {
        if (weight < maxWT) AddTo(weight, amount);
        clamp();
    };
    std::string text;
    if (isItem) {
        // One to three pieces, as the integer range leaves out its upper end; the table weight is
        // per piece.
        int n = random.Range(1, 4);
        text = Obtained(p->GetItemName(itemType) + " " + std::to_string(n), *p) + p->GetPickItemDialog();
        addWeight(DataManager::Tables().itemData.Row(itemType).Weight * n);
        AddStock(p->buyItems, itemType, n, "shop item");
    } else if (isExp) {
        text = Obtained("EXP " + std::to_string(expAmount), *p) + p->GetPickItemDialog();
        clamp();
        AddTo(p->currentSpiritExp, expAmount);
        AddTo(p->currentExp, expAmount);
        if (hdata) AddTo(hdata->hexagonGetTotalExpAmount, expAmount);
    } else if (isGold) {
        // Written back first, so the message, the purse and the hexagon total use the same
        // adjusted sum.
        goldAmount = GoldWithOutfit(goldAmount, p->smithy_SelectArmor);
        text = Obtained("GOLD " + std::to_string(goldAmount), *p) + p->GetPickItemDialog();
        clamp();
        AddTo(p->currentGold, goldAmount);
        if (hdata) AddTo(hdata->hexagonGetTotalGoldAmount, goldAmount);
    } else if (isSeed) {
        int n = random.Range(1, 4);
        text = Obtained(p->GetSeedName(seedType) + " " + std::to_string(n), *p) + p->GetPickItemDialog();
        addWeight(2 * n);
        AddStock(p->seeds, seedType, n, "seed");
    } else if (isWood || isTool || isPowder) {
        // Tests the flags in the same order as the AddTo below, so label and stock agree.
        int name = isWood ? desc::kWoodLabel : isTool ? desc::kToolsLabel : desc::kPowderLabel;
        text = Obtained(p->GetDescription(name), *p) + p->GetPickItemDialog();
        addWeight(2);
        AddTo(isWood ? p->wood : isTool ? p->mine_Tool : p->mine_Powder, 1);
    } else if (isFruit) {
        text = "<color=#FEC544>" + p->GetDescription(desc::kFruitLabel) + "</color> " +
               p->GetDescription(desc::kFruitEaten) + "\r\n" + p->GetPickFruitDialog();
        clamp();
        // Food time rises by 10 up to maxTime; without a HUD the fruit is still used up.
        if (UI_InterFaceManager* hud = uManager.get()) {
            hud->coolTime += 10;
            if (hud->coolTime >= hud->maxTime) hud->coolTime = hud->maxTime;
        }
    }
    if (speechPosition) ShowHeroSpeech(speechPosition->transform(), playerSpeechPrefab, text);
    if (uManager) uManager->UIUpdateView();
    if (pickItemFx) Instantiate(pickItemFx, transform().position(), Quaternion::identity());
    // Comes last, because the effect above is placed at this object's position.
    Destroy(&gameObject());
}

void ItemDrapProcess::FullItemProcess() {
    if (pdata) RefuseForFullBag(*pdata, maxWT, ani.get(), speechPosition.get(), playerSpeechPrefab);
}

}  // namespace vrpg
