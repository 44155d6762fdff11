#pragma once
// The lobby's rewarded-video offer, shown in two places. Watching an ad to the end pays the
// reward in turn (two entry tickets, then 3 to 5 of wood, mine powder, mine tools, fish
// bait, leather, race tickets, then tickets again) and loads the lobby again, which draws
// the next offer. A load that fails brings the offer back, so the player may try again.
#include <array>
#include <string>

#include "core/scene/method_names.h"
#include "core/state/hexagon_base_data.h"
#include "core/state/player_base_data.h"
#include "engine/ads/ad_event.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace vrpg {

class Button;
class Image;
class Text;

inline constexpr int kAdRewardKinds = 7;

class HexagonAds : public Component {
    VRPG_COMPONENT(HexagonAds)
    static void RegisterMethods(MethodTable& t) {
        t.Add(method::kOnGetMorePointsClicked, &HexagonAds::OnGetMorePointsClicked);
    }

    std::string idReward;
    Ref<PlayerBaseData> pdata;
    Ref<HexagonBaseData> hdata;
    std::array<Ref<Button>, 2> adsButtons;
    std::array<Ref<GameObject>, 2> loadingCircles;
    std::array<Ref<Image>, 2> itemBaseImages;
    std::array<std::string, kAdRewardKinds> itemImages;
    std::array<Ref<Text>, 2> adsInfoTexts;
    std::array<Ref<Text>, 2> adsItemTexts;
    int itemValueTemp = 0;

    void Start() override;
    void OnDestroy() override;
    void UIUpdateView();
    void OnGetMorePointsClicked();
    void RequestRewardAd();
    void ShowRewardAd();
    void HandleOnRewardedAdLoaded();
    void HandleOnAdRewarded();
    void HandleOnRewardedAdClosed();
    void HandleOnRewardedAdFailedToLoad();
    void AdsInitialization();

  private:
    void Unsubscribe();
    void SetOffers(bool pressable, bool loading, const std::string& info);

    AdSubscription loadedSub_, rewardedSub_, closedSub_, failedSub_;
};

}  // namespace vrpg
