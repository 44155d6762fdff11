// The event clock of the currency display and the venture steps it runs.
#include <vector>

#include "content/tables/row_ids.h"
#include "core/state/data_manager.h"
#include "core/state/player_base_data.h"
#include "core/tables/event_loss.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "facilities/manager_carriage.h"
#include "facilities/manager_mine.h"
#include "facilities/manager_pet.h"
#include "facilities/manager_port.h"
#include "facilities/racing/manager_racing.h"
#include "facilities/venture_screen.h"
#include "facilities/venture_tier.h"
#include "village/economy/currency_change.h"
#include "village/economy/event_messages.h"
#include "village/economy/event_window02_ui_view.h"
#include "village/economy/event_window_ui_view.h"
#include "village/economy/money_ui_animation.h"
#include "village/villagers/lara_fsm.h"
#include "village/villagers/npc_fsm.h"

namespace vrpg {

namespace {
constexpr int kPursePay = 50;
// Goods names of the venture gains.
constexpr int kShopGoodsCycle = 20;  // the item gain cycles over shop goods 0..19
constexpr int kGoodsCycle = 9;       // eventGoodsCount runs 0..8

int Draw(GainRange r) { return Random::Range(r.first, r.end); }

// Bands end at levels 4 and 9, so level 5 already draws from the middle range.
int ProfitByLevel(int carriageLevel) {
    if (carriageLevel <= 4) return Random::Range(200, 501);
    if (carriageLevel <= 9) return Random::Range(400, 1001);
    return Random::Range(500, 1501);
}

// Turns an index from player data or a villager into a pointer to its stock entry, or null when it
// lies outside the array. Callers must test the result before writing.
template <size_t N>
int* Slot(std::array<int, N>& stock, int index) {
    if (index < 0 || index >= static_cast<int>(N)) return nullptr;
    return &stock[static_cast<size_t>(index)];
}
}  // namespace

// What sets one venture apart from another, so that VentureStep can serve mine, carriage and port
// alike. The first three members point at the running flag, the step counter and the level inside
// the player's data; lossText and gain choose the loss wording and the reward method.
struct MoneyUIAnimation::Venture {
    int PlayerState::*check;
    int PlayerState::*count;
    int PlayerState::*level;
    int picture;
    int destination;
    int alarmLine;
    const std::string& (PlayerBaseData::*lossText)(int) const;
    void (MoneyUIAnimation::*gain)();
};

// True while the card table or fishing window is showing or a race is ready. A venture then gets a
// gain in place of a raid alarm, and the cycle does not count towards the castle raid. An unset
// link counts as not showing.
bool MoneyUIAnimation::VillageBusy() const {
    auto shown = [](const Ref<GameObject>& o) { return o && o->activeInHierarchy(); };
    const Manager_Racing* race = mRacing.get();
    return shown(cardTableWindow) || shown(fishingWindow) || (race && race->isReady);
}

// Runs the cycle: three marks, each guarded by an eventCheck flag so that it fires once, then the
// wrap that clears the flags. A long frame that passes several marks fires them all in this order,
// and the wrap is tested last so that marks still due are not lost.
void MoneyUIAnimation::Update() {
    PlayerBaseData* p = pdata.get();
    if (!p) return;
    // The clock stands still while an event window is open, so no further mark is reached until
    // the player closes it.
    if (!EventWindowOpen()) p->eventTime += Time::deltaTime();
    if (p->eventTime >= kMarks[0] && p->eventCheck[0] == 0) {
        p->eventCheck[0] = 1;
        // Villagers are paid at this mark whether or not a mine venture is running.
        NPCPayments();
        if (p->mine_ProgressCheck == 1) MineEventProcess();
    }
    if (p->eventTime >= kMarks[1] && p->eventCheck[1] == 0) {
        p->eventCheck[1] = 1;
        if (Manager_Pet* pet = mPet.get(); pet && pet->gameObject().activeInHierarchy())
            pet->MagicmonMpCalculation();
        if (p->carriage_ProgressCheck == 1) CarriageEventProcess();
    }
    if (p->eventTime >= kMarks[2] && p->eventCheck[2] == 0) {
        p->eventCheck[2] = 1;
        if (p->port_ProgressCheck == 1) PortEventProcess();
    }
    if (p->eventTime >= kCycle) {
        p->eventTime = 0;
        p->eventCheck = {0, 0, 0};
        // A cycle that ends while the village is busy is not counted at all, rather than being
        // made up later.
        if (p->currentLevel >= kCastleFromLevel && !VillageBusy()) ++p->castleBattleCount;
    }
    if (p->castleBattleCount >= kCastleCycles) {
        // Cleared before the alarm is raised, because this test runs on every frame and would
        // otherwise raise it again on the next one.
        p->castleBattleCount = 0;
        CastleDefenceEventProcess();
    }
}

void MoneyUIAnimation::NPCPayments() {
    LaraFSM* keeper = lara.get();
    PlayerBaseData* p = pdata.get();
    if (!keeper || !p) return;
    const NpcDataList& rows = DataManager::Tables().npcValue;
    for (const Ref<NPCFSM>& ref : keeper->clinetList) {
        const NPCFSM* villager = ref.get();
        if (!villager) continue;
        int* level = Slot(p->npcLevel, villager->npcID);
        int* purse = Slot(p->npcCurrentGold, villager->npcID);
        // A villager with an unknown id is logged and skipped, so the others are still paid.
        if (!level || !purse) {
            Log::Error("MoneyUIAnimation: villager id " + std::to_string(villager->npcID) + " has no purse");
            continue;
        }
        // Levels count from 1 and table rows from 0, so level 1 reads row 0.
        const int maxMoney = rows.Row(*level - 1).MaxMoney;
        // The last payment is cut to fit: with a maximum of 120, a purse of 100 goes to 120, not
        // 150. A purse already above the maximum is left as it is.
        if (*purse < maxMoney) *purse = std::min(*purse + kPursePay, maxMoney);
    }
}

// Plays one step of a running venture: a roll picks a loss, a raid alarm or a gain, then the
// progress counter moves on whatever the outcome was. The step that reaches the limit ends the
// venture by clearing its flag and counter.
void MoneyUIAnimation::VentureStep(const Venture& v, VentureScreen* screen) {
    PlayerBaseData* p = pdata.get();
    if (!p) return;
    const DataTables& tables = DataManager::Tables();
    // Drawn on every step although only the loss branch reads it; moving it into that branch would
    // change how often the random stream is used.
    const int row = DrawEventLossRow(tables, Random::Stream());
    const int roll = Random::Range(0, 8);
    // Rolls 0 and 3 are losses, 1 and 6 are raids unless the village is busy, and the remaining
    // rolls are gains.
    if (roll == 0 || roll == 3) {
        const int lossCost = tables.LossData.Row(row).LossCost;
        // Up to level 15 the player is charged half, with the fraction dropped: a cost of 75
        // becomes 37.
        lossMoney = p->currentLevel > 15 ? lossCost : static_cast<int>(static_cast<float>(lossCost) * 0.5f);
        ShowMoneyMessage(v.picture, LossMessage((p->*v.lossText)(row), lossMoney), lossMoney, false);
    } else if ((roll == 1 || roll == 6) && !VillageBusy()) {
        ShowRaidAlarm(v.destination, v.picture, v.alarmLine);
    } else {
        (this->*v.gain)();
    }
    int& count = p->*v.count;
    ++count;
    // The screen's own step limit wins; without a screen the limit comes from the tier of the
    // venture's level.
    const int steps = screen ? screen->maxprogressCount : TierForLevel(p->*v.level).steps;
    if (count >= steps) {
        // Update tests this flag for 1, so 0 stops further steps until the venture is started
        // again.
        p->*v.check = 0;
        count = 0;
    }
    // Comes after the reset so that the screen draws the finished state, not the last count.
    if (screen) screen->UIUpdateView();
}

void MoneyUIAnimation::MineEventProcess() {
    static constexpr Venture kMineVenture{
        &PlayerState::mine_ProgressCheck,   &PlayerState::mine_progressCount, &PlayerState::mine_Level,
        EventWindowUIView::kMine,           EventWindow02UIView::kMine,       104,
        &PlayerBaseData::GetMineLossDialog, &MoneyUIAnimation::RandomGems};
    VentureStep(kMineVenture, mMine.get());
}

void MoneyUIAnimation::CarriageEventProcess() {
    static constexpr Venture kCarriageVenture{&PlayerState::carriage_ProgressCheck,
                                              &PlayerState::carriage_ProgressCount,
                                              &PlayerState::carriage_Level,
                                              EventWindowUIView::kCarriage,
                                              EventWindow02UIView::kLand,
                                              106,
                                              &PlayerBaseData::GetCarriageLossDialog,
                                              &MoneyUIAnimation::CarriageGain};
    VentureStep(kCarriageVenture, mCarriage.get());
}

void MoneyUIAnimation::PortEventProcess() {
    static constexpr Venture kPortVenture{
        &PlayerState::port_ProgressCheck,   &PlayerState::port_ProgressCount, &PlayerState::port_Level,
        EventWindowUIView::kPort,           EventWindow02UIView::kSea,        105,
        &PlayerBaseData::GetPortLossDialog, &MoneyUIAnimation::PortGain};
    VentureStep(kPortVenture, mPort.get());
}

// The castle has no progress flag or step counter of its own; Update's cycle count alone leads
// here.
void MoneyUIAnimation::CastleDefenceEventProcess() {
    ShowRaidAlarm(EventWindow02UIView::kCastle, EventWindow02UIView::kCastlePicture, 107);
}

void MoneyUIAnimation::RandomGems() {
    PlayerBaseData* p = pdata.get();
    if (!p) return;
    payItemAmount = Draw(GainForLevel(p->mine_Level));
    const int language = p->selectLanguage;
    // From mine level 10 a draw of 2 yields tools or powder instead of a gem. That path returns
    // early, so the gem due this time stays due for the next gem gain.
    if (p->mine_Level >= 10 && Random::Range(0, 4) == 2) {
        const bool tools = Random::Range(0, 2) == 1;
        AddToStock(tools ? p->mine_Tool : p->mine_Powder, payItemAmount);
        const std::string& name = p->GetDescription(tools ? desc::kToolsLabel : desc::kPowderLabel);
        ShowItemMessage(EventWindowUIView::kMine, MineSupplyMessage(language, tools, name, payItemAmount));
        return;
    }
    const int kind = p->mine_EventCount;
    if (int* gem = Slot(p->gems, kind)) AddToStock(*gem, payItemAmount);
    ShowItemMessage(EventWindowUIView::kMine, GemMinedMessage(language, p->GetGemName(kind), payItemAmount));
    // Gems come in array order and start over after the last one.
    p->mine_EventCount = kind + 1 >= static_cast<int>(p->gems.size()) ? 0 : kind + 1;
}

void MoneyUIAnimation::CarriageGain() {
    if (PlayerBaseData* p = pdata.get()) {
        payItemAmount = Draw(GainForLevel(p->carriage_Level));
        // RandomGoods reads payItemAmount, so the amount must be drawn first. The goods position
        // is shared with the port: if the carriage takes kind 3, the next venture gain of either
        // sort is kind 4.
        RandomGoods(p->eventGoodsCount, 0);
    }
}

void MoneyUIAnimation::PortGain() {
    if (PlayerBaseData* p = pdata.get()) {
        payItemAmount = Draw(GainForLevel(p->port_Level));
        RandomGoods(p->eventGoodsCount, 1);
    }
}

// Gives the goods at position goodsCount of a nine-step cycle and moves the stored position on.
// The second argument matters only for kind 1, where 0 gives seeds and any other value gives gems.
void MoneyUIAnimation::RandomGoods(int goodsCount, int seedandgemCheck) {
    PlayerBaseData* p = pdata.get();
    if (!p) return;
    const int language = p->selectLanguage;
    const int k = payItemAmount;
    // Adds the drawn amount and announces it, so the stock and the message use the same number.
    auto item = [&](int& stock, const std::string& name) {
        AddToStock(stock, k);
        ShowItemMessage(EventWindowUIView::kCarriage, ItemGainMessage(language, name, k));
    };
    switch (goodsCount) {
        // Positions 0 and 8 both pay money, so the wrap from 8 to 0 gives two payouts in a row.
        case 0:
        case 8:
            // The profit is sized by the carriage's level for both ventures.
            payout = ProfitByLevel(p->carriage_Level);
            ShowMoneyMessage(EventWindowUIView::kCarriage, ProfitMessage(language, payout), payout, true);
            break;
        case 1:
            if (seedandgemCheck == 0) {
                const int kind = p->eventSeedCount;
                if (int* seed = Slot(p->seeds, kind)) item(*seed, p->GetSeedName(kind));
                p->eventSeedCount = kind + 1 >= static_cast<int>(p->seeds.size()) ? 0 : kind + 1;
            } else {
                // This gem position is separate from mine_EventCount, so a port gain does not
                // disturb the mine's order.
                const int kind = p->eventGemCount;
                if (int* gem = Slot(p->gems, kind)) item(*gem, p->GetGemName(kind));
                p->eventGemCount = kind + 1 >= static_cast<int>(p->gems.size()) ? 0 : kind + 1;
            }
            break;
        case 2: {
            const int kind = p->eventItemCount;
            if (int* goods = Slot(p->buyItems, kind)) item(*goods, p->GetItemName(kind));
            p->eventItemCount = kind + 1 >= kShopGoodsCycle ? 0 : kind + 1;
            break;
        }
        case 3:
            item(p->leather, p->GetDescription(desc::kLeatherLabel));
            break;
        case 4:
            item(p->wood, p->GetDescription(desc::kWoodLabel));
            break;
        case 5:
            item(p->mine_Tool, p->GetDescription(desc::kToolsLabel));
            break;
        case 6:
            item(p->fishBait, p->GetDescription(desc::kBaitLabel));
            break;  // the bait counter is not redrawn
        case 7:
            item(p->mine_Powder, p->GetDescription(desc::kPowderLabel));
            break;
        default:
            Log::Error("MoneyUIAnimation: no goods kind " + std::to_string(goodsCount));
            break;
    }
    // Also runs after the error above, so a stored position past the end, such as 12, returns to 0
    // instead of failing each time.
    p->eventGoodsCount = goodsCount + 1 >= kGoodsCycle ? 0 : goodsCount + 1;
}

}  // namespace vrpg
