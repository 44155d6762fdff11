/*
 * Runs the lobby's ad offer from the drawn reward to the payout. UIUpdateView draws an amount and
 * shows it; a button press locks both offers, subscribes the handlers and loads an ad, which is
 * shown as soon as it has loaded. The reward handler pays into the saved data, moves the turn on
 * and reloads the lobby. The amount shown and the amount paid are the same itemValueTemp, so it
 * must not change between the two.
 */
#include "ranked/hexagon_ads.h"

#include <algorithm>

#include "content/tables/row_ids.h"
#include "core/scene/scene_links.h"
#include "core/state/data_manager.h"
#include "engine/ads/rewarded_ads.h"
#include "engine/app/application.h"
#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/set_shown.h"
#include "engine/ui/text.h"
#include "ranked/hexagon_board_controller.h"

namespace vrpg {

namespace {
constexpr const char* kLoadingText = "ADS Loading......";
constexpr int kTicketReward = 2;
constexpr int kMaxTickets = 99;
// Reward names by kind: tickets, wood, powder, tools, bait, leather, race tickets.
constexpr int kRewardNames[kAdRewardKinds] = {desc::kEntryTicketName, desc::kWoodLabel, desc::kPowderLabel,
                                              desc::kToolsLabel,      desc::kBaitLabel, desc::kLeatherLabel,
                                              desc::kRaceTicketLabel};

// Gives a pointer to the counter, so the caller can add to any kind in the same way. Tickets live
// in the ranked data, the rest in the player's. The case order must match kRewardNames and
// itemImages, or the offer would show one thing and pay another. An unknown kind gives null.
int* RewardField(PlayerBaseData& p, HexagonBaseData& h, int kind) {
    switch (kind) {
        case 0:
            return &h.hexagonEntryAmount;
        case 1:
            return &p.wood;
        case 2:
            return &p.mine_Powder;
        case 3:
            return &p.mine_Tool;
        case 4:
            return &p.fishBait;
        case 5:
            return &p.leather;
        case 6:
            return &p.racingTicket;
        default:
            return nullptr;
    }
}

// A turn index from a damaged save counts as the first kind.
int RewardKind(const HexagonBaseData& h) {
    return h.hexagonAdsitemIndex >= 0 && h.hexagonAdsitemIndex < kAdRewardKinds ? h.hexagonAdsitemIndex : 0;
}
}  // namespace

// Both data references must be found before UIUpdateView, which leaves the texts and buttons as
// they are without them.
void HexagonAds::Start() {
    pdata = FindOnTag<PlayerBaseData>(kDataManagerTag, "HexagonAds");
    hdata = FindOnTag<HexagonBaseData>(kDataManagerTag, "HexagonAds");
    UIUpdateView();
    idReward = Application::Current().GetSetting(AppSettingKeys::AdUnitId);
    RewardedAds::Current().Initialize([] {});
}

// The handlers capture this object, so they must be gone before it is. With no engine left, the ad
// service is not touched.
void HexagonAds::OnDestroy() {
    if (Engine::Current()) Unsubscribe();
}

// Sets both places at once, so they cannot disagree about being pressable or loading.
void HexagonAds::SetOffers(bool pressable, bool loading, const std::string& info) {
    for (size_t i = 0; i < 2; ++i) {
        if (Button* b = adsButtons[i].get()) b->interactable = pressable;
        SetShown(loadingCircles[i], loading);
        if (Text* t = adsInfoTexts[i].get()) t->text = info;
    }
}

void HexagonAds::UIUpdateView() {
    // The upper bound is exclusive, so this draws 3, 4 or 5; the ticket kind replaces the draw
    // with its fixed two.
    itemValueTemp = Random::Range(3, 6);
    if (!pdata || !hdata) return;
    const int kind = RewardKind(*hdata);
    if (kind == 0) itemValueTemp = kTicketReward;
    SetOffers(true, false, pdata->GetDescription(desc::kWatchForReward));
    const std::string item =
        pdata->GetDescription(kRewardNames[kind]) + " X " + std::to_string(itemValueTemp);
    for (size_t i = 0; i < 2; ++i) {
        if (Text* t = adsItemTexts[i].get()) t->text = item;
        if (Image* image = itemBaseImages[i].get()) image->sprite = itemImages[static_cast<size_t>(kind)];
    }
}

void HexagonAds::OnGetMorePointsClicked() {
    SetOffers(false, true, kLoadingText);
    RequestRewardAd();
}

void HexagonAds::RequestRewardAd() {
    RewardedAds& ads = RewardedAds::Current();
    Unsubscribe();  // one set of handlers, however often the button is pressed
    ads.LoadAd(AdRequest{}, idReward);
    loadedSub_ = ads.OnAdLoaded().Subscribe([this](const AdEventArgs&) { HandleOnRewardedAdLoaded(); }, this);
    rewardedSub_ = ads.OnAdRewarded().Subscribe([this](const AdEventArgs&) { HandleOnAdRewarded(); }, this);
    closedSub_ = ads.OnAdClosed().Subscribe([this](const AdEventArgs&) { HandleOnRewardedAdClosed(); }, this);
    failedSub_ = ads.OnAdFailedToLoad().Subscribe(
        [this](const AdEventArgs&) { HandleOnRewardedAdFailedToLoad(); }, this);
}

// The player's press asked for the ad, so it is shown on loading without a second press.
void HexagonAds::HandleOnRewardedAdLoaded() { ShowRewardAd(); }

void HexagonAds::ShowRewardAd() {
    RewardedAds& ads = RewardedAds::Current();
    if (ads.IsLoaded()) ads.Show();
}

// Pays the kind whose turn it is, using the amount on display. With 98 tickets, two more make 100,
// which is cut to 99.
void HexagonAds::HandleOnAdRewarded() {
    if (!pdata || !hdata) return;
    const int kind = RewardKind(*hdata);
    if (int* field = RewardField(*pdata, *hdata, kind)) {
        *field += itemValueTemp;
        // Tickets keep the lobby's cap; the village goods have none here.
        if (kind == 0) *field = std::min(*field, kMaxTickets);
    }
    // Kinds run from 0 to 6, so after 6 the turn goes back to 0. It must move on before the lobby
    // loads, since the new offer is drawn from it.
    hdata->hexagonAdsitemIndex = kind + 1 >= kAdRewardKinds ? 0 : kind + 1;
    LoadScene(kRankedLobbyScene);
}

// Ends the offer: the amount is cleared, the buttons disappear and later ad events no longer reach
// this object.
void HexagonAds::HandleOnRewardedAdClosed() {
    AdsInitialization();
    Unsubscribe();
}

// The amount is not drawn again, so a retry is for the same reward.
void HexagonAds::HandleOnRewardedAdFailedToLoad() {
    Unsubscribe();
    if (pdata) SetOffers(true, false, pdata->GetDescription(desc::kAdNotLoaded));
}

void HexagonAds::AdsInitialization() {
    itemValueTemp = 0;
    for (size_t i = 0; i < 2; ++i) {
        SetShown(loadingCircles[i], false);
        if (Button* b = adsButtons[i].get()) b->gameObject().SetActive(false);
    }
}

// Also runs on the first press, before anything was subscribed, so the subscriptions may still be
// empty.
void HexagonAds::Unsubscribe() {
    RewardedAds& ads = RewardedAds::Current();
    ads.OnAdLoaded().Unsubscribe(loadedSub_);
    ads.OnAdRewarded().Unsubscribe(rewardedSub_);
    ads.OnAdClosed().Unsubscribe(closedSub_);
    ads.OnAdFailedToLoad().Unsubscribe(failedSub_);
}

}  // namespace vrpg
