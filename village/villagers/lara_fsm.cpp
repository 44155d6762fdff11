/*
 * Runs the shop keeper: her walk, her chat with the avatar, the sales to called villagers and her
 * level screen. Start shuffles the villagers into a queue and calls the first. At the counter the
 * trigger raises isTalk and isDialog, Update checks a sale, and Businessprogress plays the dialog,
 * books the sale and calls the next guest. The state routines follow flags that this timed
 * sequence sets. The check must precede the booking, because it leaves item, buyer, amount and
 * price in fields for it.
 */
#include "village/villagers/lara_fsm.h"

#include <algorithm>
#include <cstdint>

#include "content/tables/row_ids.h"
#include "core/scene/move_utill.h"
#include "core/scene/scene_links.h"
#include "core/scene/tags.h"
#include "core/state/data_manager.h"
#include "core/state/player_base_data.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "village/economy/currency_change.h"
#include "village/economy/money_ui_animation.h"
#include "village/ui_npc_state_window.h"
#include "village/village_player.h"
#include "village/villagers/npc_fsm.h"
#include "village/villagers/speech_bubble.h"

namespace vrpg {

namespace {
// Her talk lines to the avatar, [first, end) of the villager lines.
constexpr int kTalkLines[2] = {60, 65};
constexpr int kOfferLines[2] = {41, 56}, kNoGoodsLines[2] = {35, 38}, kReplyLines[2] = {11, 14};
// Level screen descriptions.
constexpr int kLabels[5] = {desc::kLaraTitle, desc::kSalaryLabel, desc::kSalePricesLabel, desc::kPriceLabel,
                            desc::kLaraPayLine};

template <size_t N>
int* Slot(std::array<int, N>& values, int index) {
    if (index < 0 || index >= static_cast<int>(N)) return nullptr;
    return &values[static_cast<size_t>(index)];
}
}  // namespace

void LaraFSM::Awake() {
    FSMBase::Awake();
    Vplayer = FindOnTag<VillagePlayer>(kPlayerTag, "LaraFSM");
    speechBubble = FindSpeechBubble(gameObject());
    npcStateWindow = FindOnTag<UI_NpcStateWindow>(kUIManagerTag, "LaraFSM");
    numbers.reserve(32);
    saleItems.reserve(41);
}

void LaraFSM::Start() {
    pdata = FindOnTag<PlayerBaseData>(kDataManagerTag, "LaraFSM");
    positionNumber = Random::Range(1, 5);
    if (GameObject* w = WayPoint(positionNumber)) transform().SetPosition(w->transform().position());
    // The order counts: the shuffle needs the size of the list, and the first call needs the
    // shuffle.
    BuildCustomerList(true);
    RandomNumberProcess();
    FierstGuestCheck();
}

GameObject* LaraFSM::WayPoint(int point) const {
    if (point < 0 || point >= static_cast<int>(wayPoints.size())) return nullptr;
    return wayPoints[static_cast<size_t>(point)].get();
}

// A later pass keeps isCallHouse, because Endofbusiness raised it for the guest just served about
// five seconds earlier.
void LaraFSM::BuildCustomerList(bool resetHomeCalls) {
    clinetList.clear();
    for (GameObject* o : FindGameObjectsWithTag(kNpcTag))
        if (NPCFSM* v = o->GetComponent<NPCFSM>()) {
            v->isCallShop = false;
            v->isRun = false;
            if (resetHomeCalls) v->isCallHouse = false;
            clinetList.emplace_back(v);
        }
}

// Shuffles by drawing without putting back, so each index appears once. With three villagers
// numbers starts as 0, 1, 2; drawing position 1 takes 1 and leaves 0, 2; position 1 again takes 2;
// 0 remains, and the order is 1, 2, 0.
void LaraFSM::RandomNumberProcess() {
    const int n = static_cast<int>(clinetList.size());
    numbers.clear();
    for (int i = 0; i < n; ++i) numbers.push_back(i);
    randomNumbers.assign(static_cast<size_t>(n), 0);
    for (int i = 0; i < n; ++i) {
        const int j = Random::Range(0, static_cast<int>(numbers.size()));
        randomNumbers[static_cast<size_t>(i)] = numbers[static_cast<size_t>(j)];
        numbers.erase(numbers.begin() + j);
    }
}

// Goes from queue place to list index to villager and gives null if either number is out of range.
// Businessprogress asks again after each pause rather than hold the pointer across it.
NPCFSM* LaraFSM::guest() const {
    if (guestNumber < 0 || guestNumber >= static_cast<int>(randomNumbers.size())) return nullptr;
    const int index = randomNumbers[static_cast<size_t>(guestNumber)];
    if (index < 0 || index >= static_cast<int>(clinetList.size())) return nullptr;
    return clinetList[static_cast<size_t>(index)].get();
}

void LaraFSM::FierstGuestCheck() {
    guestNumber = 0;
    NPCFSM* g = guest();
    if (!g) {
        Log::Error("LaraFSM: the village has no villager to call to the shop");
        return;
    }
    g->isCallShop = true;
    g->isRun = true;
}

void LaraFSM::CallGuest(NPCFSM& g) {
    g.isCallShop = true;
    g.isCallHouse = false;
    g.isRun = true;
}

void LaraFSM::GuestUpDateCheck() {
    const int count = static_cast<int>(clinetList.size());
    // With three villagers guestNumber runs 0, 1, 2; the step to 3 starts again at 0 with a fresh
    // shuffle.
    if (guestNumber < count) ++guestNumber;
    if (guestNumber >= count) {
        // Everyone was served: a new pass over the villagers the scene holds now.
        guestNumber = 0;
        BuildCustomerList(false);
        RandomNumberProcess();
    }
    if (NPCFSM* g = guest()) CallGuest(*g);
}

// A missing collider reads as not armed, which makes Walk choose the return point.
bool LaraFSM::counterArmed() const {
    const BoxCollider* c = boxColl.get();
    return c && c->enabled();
}

std::string LaraFSM::ShopDialogText(int minIndex, int maxIndex) const {
    const int row = Random::Range(minIndex, maxIndex);
    return pdata ? pdata->GetShopDialog(row) : std::string();
}

void LaraFSM::ShowBubble(const std::string& text) {
    if (Text* t = speechBubbleText.get()) {
        t->text = text;
    } else if (GameObject* b = speechBubble.get()) {
        if (Text* bt = b->GetComponentInChildren<Text>(true)) bt->text = text;
    }
    if (GameObject* b = speechBubble.get()) b->SetActive(true);
}

void LaraFSM::HideBubble() {
    if (GameObject* b = speechBubble.get(); b && b->activeSelf()) b->SetActive(false);
}

void LaraFSM::Update() {
    VillagePlayer* player = Vplayer.get();
    if (player) {
        playerDistance = Vector3::Distance(player->transform().position(), transform().position());
        if (playerDistance < kTalkReach) {
            if (isTalkToPlayer) MoveUtill::RotateToDir(transform(), player->transform(), kTalkTurnSpeed);
            // She joins if the avatar is free and she is not serving. The block does the work of
            // JoinTalk itself: it raises both flags and stops an avatar still walking.
            if (CompareTag(kLaraTag) && player->DialogLara.empty() && !player->isTalk && !isTalk &&
                !player->target) {
                player->DialogLara.emplace_back(this);
                isTalkToPlayer = true;
                player->isTalk = true;
                if (!player->isArrive) {
                    player->isArrive = true;
                    player->isMove = false;
                }
            }
        }
    }
    // The level screen's open and close edges.
    if (GameObject* w = shopWindow.get()) {
        if (w->activeSelf() != isCheck) {
            isCheck = w->activeSelf();
            UIUpdateView();
        }
    }
    if (isDialog) {
        // Lowered first so that one arrival starts one sequence. The check runs before the
        // routine, as the offer line and the booking read what it stores.
        isDialog = false;
        SaleItemListCheck();
        StartRoutine(Businessprogress());
    }
    if (player && isTalkToPlayer && player->isTalk) {
        if (UI_NpcStateWindow* w = npcStateWindow.get()) {
            w->ShowNpcStateWindow(npcID);
            w->ShowNpcTrafficWindow(npcID);
        }
        if (!isSpeechBublleShow && pdata) {
            isSpeechBublleShow = true;
            ShowSpeechLine(speechBubble, pdata->GetNpcDialog(Random::Range(kTalkLines[0], kTalkLines[1])));
        }
    }
    // The flag marks a bubble opened for the avatar, so the bubbles of a sale, which ShowBubble
    // opens without it, are left alone.
    if (player && !player->isTalk && isSpeechBublleShow) {
        isSpeechBublleShow = false;
        HideBubble();
    }
}

Routine LaraFSM::Idle() {
    runTime = 0;
    for (;;) {
        co_await NextFrame();
        if (_isNewState) co_return;
        runTime += Time::deltaTime();
        if (runTime > restTime) break;
    }
    // The last SetState wins, so DialogB beats DialogA and both beat Walk. With none due, the
    // routine just ends and FSMMain starts Idle again.
    if (!isTalk && !isTalkToPlayer) SetState(CharacterMotion::Walk);
    if (isD01) SetState(CharacterMotion::DialogA);
    if (isD02) SetState(CharacterMotion::DialogB);
}

Routine LaraFSM::Walk() {
    // The goal is chosen once, on entry. With isGuest set and the counter armed she runs there; an
    // unarmed counter sends her to the return point, where the finish trigger arms it; otherwise
    // she strolls to one of points 1 to 4. While busy she keeps the former point, and the loop
    // below ends after a frame.
    const bool armed = counterArmed();
    if (!isTalk && !isTalkToPlayer) {
        if (isGuest && !armed) {
            positionNumber = kReturnPoint;
        } else if (isGuest) {
            moveSpeed = 3;  // she runs to the counter
            positionNumber = kCounterPoint;
        } else if (armed) {
            positionNumber = Random::Range(1, 5);
        } else {
            positionNumber = kReturnPoint;
        }
    }
    _target = WayPoint(positionNumber);
    for (;;) {
        co_await NextFrame();
        if (_isNewState) co_return;
        GameObject* aim = _target.get();
        // A missing way point gives 0, which counts as arrived and returns her to Idle instead of
        // holding her in Walk.
        const float left =
            aim ? MoveUtill::MoveFrame02(transform(), aim->transform(), moveSpeed, turnSpeed) : 0;
        if (left <= 0 || isTalk || isTalkToPlayer) {
            SetState(CharacterMotion::Idle);
            co_return;
        }
    }
}

// Shared body of both dialog states. The flag is read anew each frame through the member pointer,
// because Businessprogress lowers it from outside.
Routine LaraFSM::WhileFlag(bool LaraFSM::*flag) {
    for (;;) {
        co_await NextFrame();
        if (_isNewState) co_return;
        if (!(this->*flag)) {
            SetState(CharacterMotion::Idle);
            co_return;
        }
    }
}

Routine LaraFSM::DialogA() { co_await WhileFlag(&LaraFSM::isD01); }
Routine LaraFSM::DialogB() { co_await WhileFlag(&LaraFSM::isD02); }

// Chooses item, amount, buyer and unit price and decides whether the sale can go ahead; stock and
// purse stay untouched until BuyItemResultCalcu. The buyer gains experience even if the purse then
// proves too small.
void LaraFSM::SaleItemListCheck() {
    PlayerBaseData* p = pdata.get();
    if (!p) return;
    saleItems.clear();
    for (int i = 0; i < static_cast<int>(p->buyItems.size()); ++i)
        if (p->buyItems[static_cast<size_t>(i)] > 0) saleItems.push_back(i);
    if (saleItems.empty()) {
        isBuyItemNone = true;
        isBuyItem = false;
        return;
    }
    saleItemSelectNumber =
        saleItems[static_cast<size_t>(Random::Range(0, static_cast<int>(saleItems.size())))];
    saleItemLength = std::min(p->buyItems[static_cast<size_t>(saleItemSelectNumber)], kMaxSaleUnits);
    for (const Ref<NPCFSM>& c : clinetList)
        if (const NPCFSM* v = c.get(); v && v->isTalk) buyerNumber = v->npcID;
    const DataTables& tables = DataManager::Tables();
    int* level = Slot(p->npcLevel, buyerNumber);
    int* exp = Slot(p->npcCurrentExp, buyerNumber);
    int* purse = Slot(p->npcCurrentGold, buyerNumber);
    if (!level || !exp || !purse) {
        Log::Error("LaraFSM: buyer id " + std::to_string(buyerNumber) + " has no purse; no sale");
        return;
    }
    // Levels count from 1 and table rows from 0, so level 1 reads row 0. At the top level no more
    // experience is counted.
    if (*level < kMaxVillagerLevel) {
        *exp += 1;
        if (*exp >= tables.npcValue.Row(*level - 1).MaxExp) {
            *level += 1;
            *exp = 0;
        }
    }
    const ItemNameList::Param& goods = tables.itemData.Row(saleItemSelectNumber);
    // Her level widens the price range by 5 percent a level. At level 4 with prices from 100 to
    // 200 the span is 4 * 0.05 * 100 = 20, so Range(100, 125) gives 100 to 124.
    const float span =
        static_cast<float>(p->laraLevel) * 0.05f * static_cast<float>(goods.MaxMoney - goods.MinMoney);
    saleItemMoney = Random::Range(goods.MinMoney, goods.MinMoney + static_cast<int>(span) + 5);
    checkedUnitPrice_ = saleItemMoney;
    // Multiplied in 64 bits so that a high price times the amount cannot overflow before it is
    // compared with the purse.
    const int64_t total = static_cast<int64_t>(saleItemMoney) * saleItemLength;
    if (tables.npcValue.Row(*level - 1).LimitMoney >= goods.MinMoney && *purse >= total) {
        isBuyItemNone = false;
        isBuyItem = true;
    }
}

// Books the checked sale. isBuyItem is lowered at once so that one check is booked at most once;
// stock and purse are tested again because 9.5 seconds of dialog lie between check and booking.
void LaraFSM::BuyItemResultCalcu() {
    saleItems.clear();
    if (!isBuyItem) return;
    isBuyItem = false;
    PlayerBaseData* p = pdata.get();
    int* stock = p ? Slot(p->buyItems, saleItemSelectNumber) : nullptr;
    int* purse = p ? Slot(p->npcCurrentGold, buyerNumber) : nullptr;
    const int64_t total = static_cast<int64_t>(checkedUnitPrice_) * saleItemLength;
    // Stock and purse may have changed since the check: a sale that no longer holds is off.
    if (!stock || !purse || *stock < saleItemLength || *purse < total) {
        Log::Info("LaraFSM: the sale no longer holds at booking; called off");
        return;
    }
    *stock -= saleItemLength;
    *purse -= static_cast<int>(total);
    isSaleCheck = true;
    isBuyItemNone = false;
    // From here the field holds the total, no longer the unit price of the offer line. The cast
    // fits, since the total was no larger than the int purse.
    saleItemMoney = static_cast<int>(total);
}

// Must run before GuestUpDateCheck moves guestNumber on, or guest() would name the next villager
// here. The speed of 2 undoes the run that Walk set.
void LaraFSM::Endofbusiness() {
    if (NPCFSM* g = guest()) {
        g->isD01 = g->isD02 = g->isTalk = g->isRun = g->isCallShop = false;
        g->isCallHouse = true;
    }
    isD02 = isTalk = isGuest = isDialog = isD01 = false;
    moveSpeed = 2;
}

// Timed script of one visit, in seconds from its start: the guest's first dialog until 3, hers
// until 6.5, the guest's second until 9.5, then the booking and her reply until 13.5. A booked
// sale is paid at that point, and at 18.5 the salary is counted and the next guest called.
Routine LaraFSM::Businessprogress() {
    if (NPCFSM* g = guest()) {
        g->isTrafficMode = false;
        g->isD01 = true;
    }
    co_await Seconds(3);
    if (NPCFSM* g = guest()) g->isD01 = false;
    isD01 = true;
    co_await Seconds(3.5f);
    if (NPCFSM* g = guest()) g->isD02 = true;
    isD01 = false;
    co_await Seconds(3);
    isD02 = true;
    BuyItemResultCalcu();
    if (NPCFSM* g = guest()) g->isD02 = false;
    co_await Seconds(4);
    isD02 = false;
    if (isSaleCheck) {
        isSaleCheck = false;
        if (MoneyUIAnimation* m = mAni.get(); m && pdata) {
            m->ShopEventWindowView(pdata->GetItemName(saleItemSelectNumber), saleItemMoney, saleItemLength);
        } else {
            Log::Error("LaraFSM: no currency display; the sale of " + std::to_string(saleItemMoney) +
                       " gold is paid straight to the state");
            if (PlayerBaseData* p = pdata.get())
                ApplyCurrencyChange(p->currentGold, saleItemMoney, true, true);
        }
    }
    saleItemMoney = 0;
    Endofbusiness();
    co_await Seconds(5);
    SalaryCount();
    GuestUpDateCheck();
}

// Counts visits with or without a sale; the salary falls due when the count reaches kSalaryVisits,
// and counting restarts at zero.
void LaraFSM::SalaryCount() {
    PlayerBaseData* p = pdata.get();
    if (!p) return;
    p->laraSalaryCount += 1;
    if (p->laraSalaryCount < kSalaryVisits) return;
    p->laraSalaryCount = 0;
    const int salary = DataManager::Tables().laraData.Row(p->laraLevel).Salary;
    if (MoneyUIAnimation* m = mAni.get()) {
        m->SalaryEventWindowView(salary);
    } else {
        ApplyCurrencyChange(p->currentGold, salary, false, true);
    }
}

void LaraFSM::FrameEvent_dialogAStart() {
    if (!pdata) return;
    // The price shown is for one unit: the booking, which turns saleItemMoney into the total,
    // comes later in Businessprogress.
    if (!isBuyItemNone) {
        ShowBubble(ShopDialogText(kOfferLines[0], kOfferLines[1]) + "\r\n" +
                   pdata->GetItemName(saleItemSelectNumber) + " " + pdata->GetDescription(desc::kPriceWord) +
                   " " + std::to_string(saleItemMoney) + "G");
    } else {
        ShowBubble(ShopDialogText(kNoGoodsLines[0], kNoGoodsLines[1]));
    }
}

void LaraFSM::FrameEvent_dialogBStart() { ShowBubble(ShopDialogText(kReplyLines[0], kReplyLines[1])); }

void LaraFSM::FrameEvent_DialogFinish() { HideBubble(); }

void LaraFSM::UIUpdateView() {
    const PlayerBaseData* p = pdata.get();
    if (!p) return;
    const int level = p->laraLevel;
    auto write = [](const Ref<Text>& t, const std::string& s) {
        if (Text* x = t.get()) x->text = s;
    };
    write(explanText[0], p->GetDescription(kLabels[0]));
    for (int i = 1; i <= 4; ++i) write(explanText[static_cast<size_t>(i)], p->GetDescription(kLabels[i]));
    write(explanText[6], p->GetDescription(desc::kLaraLevelFooter));
    write(setText[0], p->GetDescription(desc::kShopLevelLabel) + " " + std::to_string(level) + " / 20");
    float fill = 1;
    // The cost row is read below the top level, where a next step can be bought; at the top the
    // gauge stays full. With a kMaxLevel of 20, level 5 fills it to 0.25.
    if (level < kMaxLevel) {
        const LaraDataList::Param& row = DataManager::Tables().laraData.Row(level);
        write(explanText[5], p->GetDescription(desc::kRaiseLaraLine));
        write(setText[1], p->GetDescription(desc::kGoldLabel) + "  " + std::to_string(row.Cost));
        write(setText[2], p->GetDescription(desc::kSpiritExpLabel) + "  " + std::to_string(row.UseExp));
        fill = static_cast<float>(level) / static_cast<float>(kMaxLevel);
    } else {
        write(explanText[5], p->GetDescription(desc::kMaxLevelLabel));
        write(setText[1], p->GetDescription(desc::kGoldLabel));
        write(setText[2], p->GetDescription(desc::kSpiritExpLabel));
    }
    if (Image* g = levelGauge.get()) g->SetFillAmount(fill);
}

void LaraFSM::ShowCaution(int description) {
    if (Text* t = cautionText.get(); t && pdata) t->text = pdata->GetDescription(description);
    if (GameObject* w = cautionWindow.get()) w->SetActive(true);
}

// Tests top level, open caution window, gold and spirit experience in that order and takes nothing
// until they have passed, so a refusal costs neither currency.
void LaraFSM::ButtonEvent_LaraLevelUp() {
    PlayerBaseData* p = pdata.get();
    if (!p) return;
    if (p->laraLevel >= kMaxLevel) {
        ShowCaution(desc::kShopAtTopLevel);
        return;
    }
    if (GameObject* w = cautionWindow.get(); w && w->activeSelf()) return;
    const LaraDataList::Param& row = DataManager::Tables().laraData.Row(p->laraLevel);
    if (p->currentGold < row.Cost) {
        ShowCaution(desc::kNotEnoughGold);
        return;
    }
    if (p->currentSpiritExp < row.UseExp) {
        ShowCaution(desc::kNotEnoughSpiritExp);
        return;
    }
    if (MoneyUIAnimation* m = mAni.get()) {
        m->MoneyCalculation(row.Cost, false);
        m->ExpCalculation(row.UseExp, false);
    } else {
        ApplyCurrencyChange(p->currentGold, row.Cost, false, true);
        ApplyCurrencyChange(p->currentSpiritExp, row.UseExp, false, true);
    }
    // The costs belong to the level being left, so the level rises after they are taken;
    // UIUpdateView then shows those of the next step.
    p->laraLevel += 1;
    UIUpdateView();
}

}  // namespace vrpg
