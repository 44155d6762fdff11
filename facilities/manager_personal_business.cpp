/*
 * Villagers pass through trade mode: CheckNPC gathers those that are not masters, draws distinct
 * positions among them and switches the mode on, and a purchase switches it off for the seller.
 * SelectGoodsCulcu records the kind on show in selectGoods, and ButtonEvent_Buy takes price and
 * counter from that record. The kind number is thus the shared index of names, prices, pictures
 * and counters.
 */
#include "facilities/manager_personal_business.h"

#include "content/tables/row_ids.h"
#include "core/scene/scene_links.h"
#include "core/scene/tags.h"
#include "core/state/data_manager.h"
#include "core/state/player_base_data.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/set_shown.h"
#include "engine/ui/text.h"
#include "facilities/facility_checks.h"
#include "facilities/screen_text.h"
#include "village/economy/currency_change.h"
#include "village/economy/money_ui_animation.h"
#include "village/village_player.h"
#include "village/villagers/npc_fsm.h"

namespace vrpg {

namespace {
// In the order of goodsPrice and of the cases in GoodsCounter; reordering one list alone would
// show, charge or deliver the wrong kind.
constexpr int kGoodsNames[Manager_PersonalBusiness::kGoodsKinds] = {
    desc::kWoodLabel,   desc::kLeatherLabel, desc::kToolsLabel,
    desc::kPowderLabel, desc::kBaitLabel,    desc::kRaceTicketLabel};
// Ids 0 to 26 index npcCurrentGold and npcLevel, so a seller's id is tested against this before
// either is read.
constexpr int kVillagerIds = 27;
}  // namespace

void Manager_PersonalBusiness::Awake() {
    pdata = FindOnTag<PlayerBaseData>(kDataManagerTag, "Manager_PersonalBusiness");
    const int level = pdata ? pdata->currentLevel : 0;
    // Each kind gets its own roll: at level 5 a base of 50 becomes 60 plus the roll. The sum is
    // stored back, so a second run on the same object would raise prices again.
    for (int& price : goodsPrice) price += 2 * level + Random::Range(1, 100);
}

// The result never exceeds the candidates, so a draw without repeats can be filled: 3 to 6 give
// one, 7 to 10 give two, 11 and up give three.
int Manager_PersonalBusiness::PeddlerCount(int candidates) {
    if (candidates < 3) return 0;
    if (candidates <= 6) return 1;
    if (candidates <= 10) return 2;
    return 3;
}

void Manager_PersonalBusiness::CheckNPC() {
    for (GameObject* o : FindGameObjectsWithTag(kNpcTag))
        if (NPCFSM* v = o->GetComponent<NPCFSM>(); v && !v->isMaster) npcList.emplace_back(v);
    selectNumberAmount = PeddlerCount(static_cast<int>(npcList.size()));
    if (selectNumberAmount == 0) return;
    RandomNumberProcess();
    for (int chosen : randomNumbers)
        if (NPCFSM* v = npcList[static_cast<size_t>(chosen)].get()) v->isTrafficMode = true;
}

void Manager_PersonalBusiness::RandomNumberProcess() {
    numbers.clear();
    for (int i = 0; i < static_cast<int>(npcList.size()); ++i) numbers.push_back(i);
    randomNumbers.assign(static_cast<size_t>(selectNumberAmount), 0);
    // A taken position leaves the pool, so no villager is chosen twice. From 0, 1, 2, 3 a roll of
    // 1 takes 1 and leaves 0, 2, 3, where the same roll then takes 2.
    for (int& chosen : randomNumbers) {
        if (numbers.empty()) break;
        const int at = Random::Range(0, static_cast<int>(numbers.size()));
        chosen = numbers[static_cast<size_t>(at)];
        numbers.erase(numbers.begin() + at);
    }
}

void Manager_PersonalBusiness::SelectGoodsCulcu(int selectNumber) {
    const PlayerBaseData* p = pdata.get();
    if (!p) return;
    // A number outside the kinds leaves the last goods on show and for sale; only the button label
    // is written then.
    if (selectNumber >= 0 && selectNumber < kGoodsKinds) {
        const auto k = static_cast<size_t>(selectNumber);
        selectGoods = selectNumber;
        if (k < goodsImage.size()) ShowSprite(baseGoodsImage, goodsImage[k]);
        WriteText(setText[0], p->GetDescription(kGoodsNames[k]));
        WriteText(setText[1], p->GetDescription(desc::kPriceLabel) + "  " + std::to_string(goodsPrice[k]));
    }
    WriteText(buttonText, p->GetDescription(desc::kBuyButton));
}

int* Manager_PersonalBusiness::GoodsCounter(PlayerBaseData& p, int kind) {
    switch (kind) {
        case 0:
            return &p.wood;
        case 1:
            return &p.leather;
        case 2:
            return &p.mine_Tool;
        case 3:
            return &p.mine_Powder;
        case 4:
            return &p.fishBait;
        case 5:
            return &p.racingTicket;
        default:
            return nullptr;
    }
}

void Manager_PersonalBusiness::ButtonEvent_Buy() {
    PlayerBaseData* p = pdata.get();
    if (!p || IsShown(cautionWindow)) return;
    // The window is only up during a talk; a press without a partner must not charge.
    VillagePlayer* player = vPlayer.get();
    NPCFSM* seller = player && !player->DialogNPC.empty() ? player->DialogNPC.front().get() : nullptr;
    if (!seller) return;
    int* counter = GoodsCounter(*p, selectGoods);
    if (!counter) return;
    const int price = goodsPrice[static_cast<size_t>(selectGoods)];
    if (p->currentGold < price) {
        WriteText(cautionText, p->GetDescription(FacilityRefusal::kGoldShort));
        SetShown(cautionWindow, true);
        return;
    }
    // The linked display takes the payment; without one the gold is changed here directly, so the
    // price must be charged in just one of the branches.
    if (MoneyUIAnimation* m = mAni.get()) {
        m->MoneyCalculation(price, false);
    } else {
        Log::Error("Manager_PersonalBusiness: no currency display linked");
        ApplyCurrencyChange(p->currentGold, price, false, true);
    }
    ++*counter;
    seller->isTrafficMode = false;
    const int id = seller->npcID;
    if (id < 0 || id >= kVillagerIds) {
        Log::Error("Manager_PersonalBusiness: seller with npc id " + std::to_string(id) + " has no purse");
    } else {
        int& purse = p->npcCurrentGold[static_cast<size_t>(id)];
        const int maxMoney =
            DataManager::Tables().npcValue.Row(p->npcLevel[static_cast<size_t>(id)] - 1).MaxMoney;
        ApplyCurrencyChange(purse, price, true, true);
        // Only the purse is cut, the player has paid in full: 950 plus a price of 120 under a cap
        // of 1000 ends at 1000.
        if (purse > maxMoney) purse = maxMoney;
        WriteText(npcGoldText, std::to_string(purse) + " / " + std::to_string(maxMoney));
    }
    SetShown(TrafficWindow, false);
}

}  // namespace vrpg
