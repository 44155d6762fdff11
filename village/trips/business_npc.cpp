/*
 * Runs a price haggle as a loop driven by typed lines. StartDeal draws the quantity and opening
 * price and lets the merchant speak; once a line is typed, OnLineTyped shows the price and starts
 * SelectAnswer, which reveals the answer buttons. Answer turns the chosen slot into a price change
 * and a reply, and the end of that reply brings OnLineTyped back to record the turn. After the
 * third turn isDealFinish shuts out further answers and lets ButtonEvent_ResultCalcu settle gold
 * and goods. Fetch has to run before StartDeal, because prices and lines come from pdata.
 */
#include "village/trips/business_npc.h"

#include <algorithm>
#include <limits>
#include <string>

#include "core/shell/sound_clip_manager.h"
#include "core/state/player_base_data.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace vrpg {

namespace {
constexpr int kOpeningExplan = 325, kPriceLabel = 326, kFinalPriceLabel = 58, kFinishLabel = 315;
constexpr int kGoldShortLine = 330, kBoughtLines[2] = {327, 330};
// Columns for GetBusinessDialog: the first three hold the player's answers by tone, the last the
// merchant's own lines.
constexpr int kAnger = 0, kDiscretion = 1, kGrovel = 2, kMerchant = 3;
constexpr int kAnswerRows = 11;  // answer lines 0 to 10
// Goods kinds by `BusinessSelectGoodsCount`, with the descriptions of their names.
constexpr int kGoodsNames[] = {225, 187, 198, 199, 226, 260};
// Parallel to kGoodsNames: entry g must be the stock of the goods named by entry g, or a purchase
// is credited to the wrong counter.
int PlayerState::*const kGoodsCounters[] = {&PlayerState::wood,      &PlayerState::leather,
                                            &PlayerState::mine_Tool, &PlayerState::mine_Powder,
                                            &PlayerState::fishBait,  &PlayerState::racingTicket};
constexpr int kGoodsKinds = 6;

Text* ChildText(const Ref<GameObject>& o, const char* name) {
    GameObject* g = o.get();
    Transform* t = g ? g->transform().Find(name) : nullptr;
    return t ? t->gameObject().GetComponent<Text>() : nullptr;
}
}  // namespace

// An index outside the names, counters or prices falls back to kind 0. That is a valid index for
// the two constant tables but not for an empty goodsMoney, which StartDeal checks itself.
int BusinessNPC::goodsKind() const {
    const int g = pdata ? pdata->BusinessSelectGoodsCount : 0;
    return g >= 0 && g < kGoodsKinds && g < static_cast<int>(goodsMoney.size()) ? g : 0;
}

void BusinessNPC::Start() {
    Fetch();
    StartDeal();
    if (SoundClipManager* s = sManager.get()) s->BGMPlayer(0);
    const int language = pdata ? pdata->selectLanguage : 0;
    // Type reads typingSpeed anew at each letter, so this also governs the rest of the opening
    // line that StartDeal has already begun. Other language values keep the speed set before.
    if (language == 1 || language == 3) typingSpeed = 0.1f;
    if (language == 2 || language == 4) typingSpeed = 0.04f;
}

void BusinessNPC::StartDeal() {
    if (GameObject* b = dealFinishButton.get()) b->SetActive(false);
    if (GameObject* b = goVillageBar.get()) b->SetActive(false);
    for (const Ref<GameObject>& row : dealMoneyList)
        if (GameObject* r = row.get()) r->SetActive(false);
    SpawnCharacter();
    RandomNumberProcess(static_cast<int>(dialogList.size()));
    PlayerBaseData* p = pdata.get();
    if (!p) return;
    if (Text* t = explanText.get()) t->text = p->GetDescription(kOpeningExplan);
    goodsAmount = Random::Range(3, 6);
    const int base = goodsMoney.empty() ? 0 : goodsMoney[static_cast<size_t>(goodsKind())];
    // The unit price rises with the player's level: with a base of 100 at level 2 it is 100 to
    // 105, so 4 units open at 400 to 420.
    const int unit = Random::Range(base, base + 3 * p->currentLevel);
    dealingMoney = unit * goodsAmount;
    // Entry 0 is the price that the first turn's result is compared with.
    dealingMoneyTemp[0] = resultMoney = dealingMoney;
    SpeechAnimation(speechSprite[0]);
    ShowText(p->GetBusinessDialog(Random::Range(0, 2), kMerchant));
    UIUpdateView();
}

void BusinessNPC::UIUpdateView() {
    const PlayerBaseData* p = pdata.get();
    if (!p) return;
    const int g = goodsKind();
    if (Image* i = baseGoodsImage.get(); i && g < static_cast<int>(goodsSprite.size()))
        i->sprite = goodsSprite[static_cast<size_t>(g)];
    if (Text* t = goodsAmountText.get())
        t->text = p->GetDescription(kGoodsNames[g]) + " X " + std::to_string(goodsAmount);
}

void BusinessNPC::OnBubbleCleared() {
    if (Text* t = priceText.get()) t->text.clear();
}

// Runs after the opening line, each reply and the closing line; isDealFinish and isAnswer tell
// them apart. dealingCount still holds the turns finished before this line, so the final-price
// label first appears with the third reply, when the count is 2.
void BusinessNPC::OnLineTyped() {
    const PlayerBaseData* p = pdata.get();
    if (!p) return;
    Text* price = priceText.get();
    const int label = dealingCount < 2 ? kPriceLabel : kFinalPriceLabel;
    if (price) price->text = p->GetDescription(label) + "  " + std::to_string(dealingMoney);
    if (isDealFinish) {
        // The closing line: the price stands only while the gold covers it.
        if (price)
            price->text = p->currentGold >= resultMoney
                              ? p->GetDescription(kFinalPriceLabel) + "  " + std::to_string(dealingMoney)
                              : std::string();
        return;
    }
    if (isAnswer) {
        isAnswer = false;
        // dealingCount is 0 to 2 here, so the writes go to entries 1 to 3 of the four. The
        // isDealFinish return above keeps a fourth turn from writing past the end.
        dealingMoneyTemp[static_cast<size_t>(dealingCount + 1)] = dealingMoney;
        ++dealingCount;
        const int before = dealingMoneyTemp[static_cast<size_t>(dealingCount - 1)];
        const std::string n = std::to_string(dealingMoney);
        // Green marks a price that fell or held, red one that rose. A price can hold because the
        // change is truncated: a draw on 3 gives a share below 1, which becomes 0.
        const std::string marked = dealingMoney < before   ? "<color=#66FF4C>" + n + "  ▼</color>"
                                   : dealingMoney > before ? "<color=#F45F53>" + n + "  ▲</color>"
                                                           : "<color=#66FF4C>" + n + "  ■</color>";
        if (dealingCount - 1 < static_cast<int>(dealMoneyList.size())) {
            const Ref<GameObject>& row = dealMoneyList[static_cast<size_t>(dealingCount - 1)];
            if (Text* t = ChildText(row, "Text_Money")) t->text = marked;
            if (GameObject* r = row.get()) r->SetActive(true);
        }
        resultMoney = dealingMoney;
    }
    // Counts 0 to 2 open another round of answers; at 3 the finish button appears instead.
    if (dealingCount <= kTurns - 1) StartRoutine(SelectAnswer());
    if (dealingCount >= kTurns) {
        isDealFinish = true;
        if (GameObject* b = dealFinishButton.get()) b->SetActive(true);
        if (Text* t = finishText.get()) t->text = p->GetDescription(kFinishLabel);
    }
}

// Reveals the answers one after another, one tone per button. isCheck makes Answer ignore clicks
// until the last one is out, so a turn can't be taken halfway through the reveal.
Routine BusinessNPC::SelectAnswer() {
    isCheck = true;
    const float delays[3] = {0.3f, 0.2f, 0.2f};
    const int columns[3] = {kAnger, kDiscretion, kGrovel};
    for (size_t k = 0; k < 3 && k < dialogList.size(); ++k) {
        co_await Seconds(delays[k]);
        if (Text* t = ChildText(dialogList[k], "Text_Dialog"); t && pdata)
            t->text = pdata->GetBusinessDialog(Random::Range(0, kAnswerRows), columns[k]);
        if (GameObject* b = dialogList[k].get()) b->SetActive(true);
    }
    isCheck = false;
}

void BusinessNPC::HideDialogList() {
    for (const Ref<GameObject>& b : dialogList)
        if (GameObject* o = b.get()) o->SetActive(false);
}

// The slot's outcome is read before RandomNumberProcess deals again, so the new deal only affects
// the next turn. Hiding the buttons limits a turn to one answer until SelectAnswer shows them
// again.
void BusinessNPC::Answer(int slot) {
    if (isCheck || isDealFinish || slot < 0 || slot >= static_cast<int>(randomNumbers.size())) return;
    const int outcome = randomNumbers[static_cast<size_t>(slot)];
    SoundClipManager* s = sManager.get();
    switch (outcome) {
        case kDraw:
            DealingDraw();
            if (s) s->SFXPlayer(1);
            break;
        case kWin:
            DealingWin();
            if (s) s->SFXPlayer(0);
            break;
        default:
            DealingLoss();
            if (s) s->SFXPlayer(1);
            break;
    }
    HideDialogList();
    RandomNumberProcess(static_cast<int>(dialogList.size()));
}

// From 400, a win takes off about 80 to 240, a draw 40 to 120, and a loss adds 40 to 120. Each
// turn works on the current price, so the changes compound.
void BusinessNPC::MovePrice(float low, float high, bool up) {
    const float price = static_cast<float>(dealingMoney);
    const int r = static_cast<int>(Random::Range(price * low, price * high));
    dealingMoney = std::max(0, up ? dealingMoney + r : dealingMoney - r);
}

// isAnswer tells OnLineTyped that the line now being typed closes a turn. lastRow is inclusive,
// hence the + 1 for the exclusive bound: rows 8 to 10 draw from Range(8, 11).
void BusinessNPC::Reply(int firstRow, int lastRow, int sprite) {
    isAnswer = true;
    SpeechAnimation(speechSprite[static_cast<size_t>(sprite)]);
    if (pdata) ShowText(pdata->GetBusinessDialog(Random::Range(firstRow, lastRow + 1), kMerchant));
}

void BusinessNPC::DealingWin() {
    MovePrice(0.2f, 0.6f, false);
    isDialogA = true;
    Reply(8, 10, 0);
}

void BusinessNPC::DealingDraw() {
    MovePrice(0.1f, 0.3f, false);
    isDialogC = true;
    Reply(5, 7, 0);
}

void BusinessNPC::DealingLoss() {
    MovePrice(0.1f, 0.3f, true);
    isDialogB = true;
    Reply(2, 4, 1);
}

// Works only after the third turn. Gold equal to the price is enough; with less, neither gold nor
// stock changes.
void BusinessNPC::ButtonEvent_ResultCalcu() {
    PlayerBaseData* p = pdata.get();
    if (!p || !isDealFinish) return;
    if (GameObject* b = dealFinishButton.get()) b->SetActive(false);
    const int g = goodsKind();
    if (p->currentGold < resultMoney) {
        isDialogB = true;
        SpeechAnimation(speechSprite[1]);
        ShowText(p->GetDescription(kGoldShortLine));
    } else {
        isDialogA = true;
        SpeechAnimation(speechSprite[0]);
        ShowText(p->GetDescription(Random::Range(kBoughtLines[0], kBoughtLines[1])));
        // resultMoney and dealingMoney are equal by now: OnLineTyped copied the price when it
        // closed the last turn, and Answer refuses further moves.
        p->currentGold = std::max(0, p->currentGold - dealingMoney);
        int& stock = p->*kGoodsCounters[g];
        // Comparing against the maximum minus the amount avoids the overflow that adding first
        // could cause; a full stock stays at the maximum.
        stock = stock > std::numeric_limits<int>::max() - goodsAmount ? std::numeric_limits<int>::max()
                                                                      : stock + goodsAmount;
    }
    const int kinds = static_cast<int>(goodsMoney.size());
    // The next trip's kind advances whether or not the player bought. With six prices, kind 5 is
    // followed by 0.
    p->BusinessSelectGoodsCount =
        p->BusinessSelectGoodsCount + 1 >= kinds ? 0 : p->BusinessSelectGoodsCount + 1;
    StartReturn();
}

}  // namespace vrpg
