#pragma once
// The village's ad window: the ad cool-down as a percentage and a gauge until 900 s of
// online play are counted, then a ready text (an ad may be watched); the ad tier marks and
// the reward boxes held. Offline it shows its offline look and its button refuses with the
// offline message.
#include <array>

#include "content/tables/row_ids.h"
#include "core/scene/method_names.h"
#include "core/shell/reward_ad_window.h"

namespace vrpg {

class Image;
class PlayerBaseData;

class UI_SaleButtonManager : public RewardAdWindow {
    VRPG_COMPONENT(UI_SaleButtonManager)
    static void RegisterMethods(MethodTable& t) {
        t.Add(method::kButtonEvent_OpenSAdsItem, &UI_SaleButtonManager::ButtonEvent_OpenSAdsItem);
    }
    static constexpr int kOfflineText = desc::kNoNetwork, kWindowTitle = desc::kOpenBoxPrompt,
                         kBoxLabel = desc::kRewardBoxLabel, kReadyText = desc::kWatchAdPrompt;

    Ref<GameObject> cautionWindow;
    Ref<Text> cautionText;
    std::array<Ref<GameObject>, 2> offlineImage;
    std::array<Ref<GameObject>, 3> levelSelectImages;
    Ref<Text> resultText;
    Ref<Text> adsButtonText;
    Ref<Image> adsVideoImage;
    Ref<Image> adsGaugeImage;
    Ref<PlayerBaseData> pdata;
    bool isNetwork = false;
    bool isOffline = false;  // the network look was applied since the last button press

    void Awake() override;
    void Update() override { adsCountView(); }

    void adsCountView();
    void ButtonEvent_OpenSAdsItem();
    void LevelSelectImageCheck();
    void AdsInitialization() override;
    void AdsLoadFailed() override;

    // The label of the box button: description 452, " X " and the boxes held.
    void WriteBoxLabel();

  private:
    void NetworkTest();
};

}  // namespace vrpg
