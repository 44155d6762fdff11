/*
 * Rolls a prize when the button is pressed and pays it out when the opening clip's events fire.
 * The roll is kept in the component's fields, so the text event and the grant event both read the
 * same kind and amount. isRandomBoxCheck marks an opening in progress: the press sets it and
 * raises the block window, and either the grant or OnDisable clears both. The player's stocks
 * change only in the grant step.
 */
#include "facilities/ads/random_box_process.h"

#include <string>

#include "content/tables/row_ids.h"
#include "core/state/data_manager.h"
#include "core/state/player_base_data.h"
#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/ui/image.h"
#include "engine/ui/set_shown.h"
#include "engine/ui/text.h"
#include "village/economy/currency_change.h"
#include "village/economy/money_ui_animation.h"

namespace vrpg {

namespace {
constexpr int kGoodsSound = 1, kSpiritExpSound = 2;

// Prize kinds 3, 4, 6, 7, 9, 10: a stock of village goods and its name.
struct GoodsPrize {
    int kind;
    // A member pointer lets one addition serve all six goods; kind 9, for example, leads to
    // fishBait.
    int PlayerState::*stock;
    int name;
};
constexpr GoodsPrize kGoods[] = {
    {3, &PlayerState::wood, desc::kWoodLabel},       {4, &PlayerState::leather, desc::kLeatherLabel},
    {6, &PlayerState::mine_Tool, desc::kToolsLabel}, {7, &PlayerState::mine_Powder, desc::kPowderLabel},
    {9, &PlayerState::fishBait, desc::kBaitLabel},   {10, &PlayerState::racingTicket, desc::kRaceTicketLabel},
};
// Returns null for a kind outside the table, which both callers take as no goods prize.
const GoodsPrize* GoodsOf(int kind) {
    for (const GoodsPrize& g : kGoods)
        if (g.kind == kind) return &g;
    return nullptr;
}
bool IsGem(int kind) { return kind == 2 || kind == 8; }
bool IsSeed(int kind) { return kind == 5 || kind == 11; }
}  // namespace

void RandomBoxProcess::Awake() {
    if (GameObject* state = FindWithTag(kDataManagerTag)) pdata = state->GetComponent<PlayerBaseData>();
    boxAni = GetComponent<Animation>();
    sfxSource = GetComponent<AudioSource>();
}

void RandomBoxProcess::OnDisable() {
    // Without an opening in progress the block window is left as it is, since this component did
    // not raise it.
    if (!isRandomBoxCheck) return;
    isRandomBoxCheck = false;
    SetShown(allBlockWindow, false);
}

void RandomBoxProcess::ButtonEvent_RandomBox() {
    PlayerBaseData* p = pdata.get();
    // The isRandomBoxCheck test keeps a second press from rolling a new prize while the clip still
    // runs for the first.
    if (!p || p->adsBoxAmount <= 0 || isRandomBoxCheck) return;
    // A filled picture list sets how many kinds the draw covers; an empty one falls back to all
    // twelve.
    const int kinds = randomItems.empty() ? kPrizeKinds : static_cast<int>(randomItems.size());
    itemSelectNumber = Random::Range(0, kinds);
    // Gem, seed and all three amounts are rolled whatever the kind is; the later steps read just
    // the ones that the kind needs.
    gemSelectNumber = Random::Range(0, static_cast<int>(p->gems.size()));
    seedSelectNumber = Random::Range(0, static_cast<int>(p->seeds.size()));
    goldAmount = Random::Range(300, 1100);
    expAmount = Random::Range(200, 550);
    itemAmount = Random::Range(2, 6);
    // The bound matters when the picture list is empty, as the kind is then drawn from twelve with
    // no picture to index.
    if (Image* i = baseImage.get(); i && itemSelectNumber < static_cast<int>(randomItems.size()))
        i->sprite = randomItems[static_cast<size_t>(itemSelectNumber)];
    if (Text* t = resultText.get()) t->text.clear();
    if (Animation* a = boxAni.get()) a->Play(kOpenClip);
    PlaySound(0);
    isRandomBoxCheck = true;
    SetShown(allBlockWindow, true);
}

void RandomBoxProcess::ResultTextView(int selectNumber) {
    PlayerBaseData* p = pdata.get();
    Text* t = resultText.get();
    if (!p || !t || selectNumber < 0 || selectNumber >= kPrizeKinds) return;
    std::string name;
    // Gems, seeds and goods share this amount; gold and spirit exp replace it with their own.
    int amount = itemAmount;
    if (selectNumber == 0) {
        name = p->GetDescription(desc::kGoldName);
        amount = goldAmount;
    } else if (selectNumber == 1) {
        name = p->GetDescription(desc::kSpiritExpLabel);
        amount = expAmount;
    } else if (IsGem(selectNumber)) {
        name = p->GetGemName(gemSelectNumber);
    } else if (IsSeed(selectNumber)) {
        name = p->GetSeedName(seedSelectNumber);
    } else if (const GoodsPrize* g = GoodsOf(selectNumber)) {
        name = p->GetDescription(g->name);
    }
    // Kind 3 with itemAmount 4 gives the wood label, " X 4", a line break and the obtained word.
    t->text = name + " X " + std::to_string(amount) + "\r\n" + p->GetDescription(desc::kObtainedWord);
}

void RandomBoxProcess::RandomBoxCalculation() {
    PlayerBaseData* p = pdata.get();
    if (!p) return;
    // The box is taken here and not at the press, so an opening that OnDisable calls off costs
    // nothing. The label below is written afterwards and shows the boxes left.
    if (p->adsBoxAmount > 0) --p->adsBoxAmount;
    if (Text* t = adsButtonText.get())
        t->text = p->GetDescription(desc::kRewardBoxLabel) + " X " + std::to_string(p->adsBoxAmount);
    MoneyUIAnimation* money = mAni.get();
    // Only gold and spirit exp go through the currency display. Without one the error is logged
    // and the amount is applied to the player data directly, so the prize is not lost.
    if ((itemSelectNumber == 0 || itemSelectNumber == 1) && !money)
        Log::Error("RandomBoxProcess: no currency display linked; the prize is credited unanimated");
    if (itemSelectNumber == 0) {
        if (money)
            money->MoneyCalculation(goldAmount, true);
        else
            ApplyCurrencyChange(p->currentGold, goldAmount, true, true);
    } else if (itemSelectNumber == 1) {
        if (money)
            money->ExpCalculation(expAmount, true);
        else
            ApplyCurrencyChange(p->currentSpiritExp, expAmount, true, true);
        PlaySound(kSpiritExpSound);
    } else if (IsGem(itemSelectNumber)) {
        p->gems[static_cast<size_t>(gemSelectNumber)] += itemAmount;
        PlaySound(kGoodsSound);
    } else if (IsSeed(itemSelectNumber)) {
        p->seeds[static_cast<size_t>(seedSelectNumber)] += itemAmount;
        PlaySound(kGoodsSound);
    } else if (const GoodsPrize* g = GoodsOf(itemSelectNumber)) {
        p->*(g->stock) += itemAmount;
        PlaySound(kGoodsSound);
    }
    // Clearing the flag allows the next press and makes a later OnDisable return early.
    isRandomBoxCheck = false;
    SetShown(allBlockWindow, false);
}

// The index must lie within the three entries of soundClips. A missing audio source or an unset
// clip makes no sound and does not disturb the opening.
void RandomBoxProcess::PlaySound(int index) {
    const AudioClipRef& clip = soundClips[static_cast<size_t>(index)];
    if (AudioSource* s = sfxSource.get(); s && clip) s->PlayOneShot(clip);
}

}  // namespace vrpg
