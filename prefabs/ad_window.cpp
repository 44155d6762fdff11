/*
 * Builds the ad button, the ad window and the overlays above it, and wires them to the sale and ad
 * managers. Both managers sit on the hub rather than in the window, so closing the window doesn't
 * deactivate them. The widgets are made first and their addresses stored in the sale manager; the
 * box opener comes last because it copies several of those addresses. Positions are screen
 * coordinates even for nested widgets, so moving a panel here means moving its children's numbers
 * too.
 */
#include "prefabs/ad_window.h"

#include <string>

#include "core/scene/method_names.h"
#include "core/shell/reward_ad_manager.h"
#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "facilities/ads/random_box_process.h"
#include "facilities/ads/ui_sale_button_manager.h"
#include "prefabs/ui_kit.h"
#include "village/economy/money_ui_animation.h"

namespace vrpg {

namespace {
// Must stay longer than the later clip event, at 1.8 s, for both events to fall within the clip.
constexpr float kOpenSeconds = 2.0f;
// The position in this list is the prize's index in the opener's `randomItems`, so the order
// matters. More names than `kPrizeKinds` won't compile, but fewer would leave null pointers at the
// end.
const char* const kPrizePictures[RandomBoxProcess::kPrizeKinds] = {
    "prize_gold", "prize_spirit_exp", "prize_gem",     "prize_wood", "prize_leather", "prize_seed",
    "prize_tool", "prize_powder",     "prize_gem_big", "prize_bait", "prize_ticket",  "prize_seed_big"};

// Copies the blocker, result text and button caption out of `sale`, so those three must be set
// before the call; a later change to the manager's fields wouldn't reach the opener.
RandomBoxProcess& BuildBoxOpener(GameObject& window, UI_SaleButtonManager& sale, MoneyUIAnimation& money) {
    GameObject& box = UiPanel(window, "RandomBox", {640, 330}, {160, 120});
    auto& ani = box.AddComponent<Animation>();
    // The clip must wait for the box button instead of playing when the box appears.
    ani.playAutomatically = false;
    // The result text comes at 1.2 s and the result itself at 1.8 s. The events carry method
    // names, and the opener that handles the box is placed on the same object as the animation.
    ani.AddClip(MakeClip(
        RandomBoxProcess::kOpenClip, kOpenSeconds, AnimationWrapMode::Once,
        {{1.2f, method::kEvent_RandomBoxResultTextShow, {}}, {1.8f, method::kEvent_RandomBoxResult, {}}}));
    box.AddComponent<AudioSource>().playOnAwake = false;
    RandomBoxProcess& opener = box.AddComponent<RandomBoxProcess>();
    opener.allBlockWindow = sale.allBlockWindow;
    opener.mAni = &money;
    opener.resultText = sale.resultText;
    opener.adsButtonText = sale.adsButtonText;
    opener.baseImage = UiPanel(box, "PrizeImage", {640, 330}, {90, 90}).GetComponent<Image>();
    opener.randomItems.assign(std::begin(kPrizePictures), std::end(kPrizePictures));
    opener.soundClips = {MakeAudioClip("box_open", 1.0f), MakeAudioClip("box_goods", 1.0f),
                         MakeAudioClip("box_spirit_exp", 1.0f)};
    return opener;
}
}  // namespace

UI_SaleButtonManager& BuildAdWindow(GameObject& hub, MoneyUIAnimation& money) {
    UI_SaleButtonManager& sale = hub.AddComponent<UI_SaleButtonManager>();
    RewardAdManager& ads = hub.AddComponent<RewardAdManager>();

    // On the village screen: the button and the cool-down beside it.
    GameObject& corner = UiPanel(hub, "AdsCorner", {110, 600}, {200, 140});
    UiButton(corner, "AdsButton", "Ads", {110, 630}, {160, 56})
        .onClick.BindMethod(sale, method::kButtonEvent_OpenSAdsItem);
    sale.adsGaugeImage = &UiGauge(corner, "AdsGauge", {110, 580}, {160, 16});
    // The percentage, the video notice and the offline notice share one spot under the gauge, so
    // they overlap when shown together.
    sale.adsCountText[0] = &UiLabel(corner, "AdsPercent", "", {110, 552}, {160, 28});
    GameObject& video = UiPanel(corner, "AdsVideoImage", {110, 552}, {160, 28});
    UiLabel(video, "AdsVideoText", "Watch an ad!", {110, 552}, {160, 28});
    sale.adsVideoImage = video.GetComponent<Image>();
    GameObject& offline0 = UiPanel(corner, "AdsOfflineImage", {110, 552}, {160, 28});
    UiLabel(offline0, "AdsOfflineText", "Offline", {110, 552}, {160, 28});
    sale.offlineImage[0] = &offline0;

    // The window.
    GameObject& window = UiPanel(hub, "AdsWindow", {640, 360}, {760, 520});
    sale.adsWindow = &window;
    sale.resultText = &UiLabel(window, "AdsResultText", "", {640, 570}, {680, 60});
    // Marks stand at x 400, 640 and 880, evenly about the window's centre at 640. The index counts
    // from 0, the names and labels from 1.
    for (int i = 0; i < 3; ++i) {
        GameObject& mark = UiPanel(window, "AdsTier" + std::to_string(i + 1),
                                   {400 + 240.0f * static_cast<float>(i), 500}, {200, 40});
        UiLabel(mark, "AdsTierText", "Ad tier " + std::to_string(i + 1),
                {400 + 240.0f * static_cast<float>(i), 500}, {200, 40});
        sale.levelSelectImages[static_cast<size_t>(i)] = &mark;
    }
    sale.adsCountText[1] = &UiLabel(window, "AdsPercentCopy", "", {640, 450}, {300, 36});
    // Lies on the same spot as the percentage copy, so the two would overlap if both held text.
    sale.adsCountText[2] = &UiLabel(window, "AdsReadyText", "", {640, 450}, {500, 36});
    GameObject& offline1 = UiPanel(window, "AdsOfflineImage2", {640, 410}, {300, 30});
    UiLabel(offline1, "AdsOfflineText2", "Offline", {640, 410}, {300, 30});
    sale.offlineImage[1] = &offline1;
    UiButton(window, "AdsWatchButton", "Watch an ad", {480, 170}, {260, 64})
        .onClick.BindMethod(ads, method::kOnGetMorePointsClicked);
    // Made without a click handler: the opener needs this button's caption, and the handler needs
    // the opener, so the binding waits until the end.
    Button& boxButton = UiButton(window, "RandomBoxButton", "", {800, 170}, {260, 64});
    sale.adsButtonText = &UiCaption(boxButton);
    UiButton(window, "AdsCloseButton", "X", {990, 590}, {64, 56}).onClick.BindSetActive(window, false);

    // Above the window: the caution, then the blocker and the waiting indicator over all.
    GameObject& caution = UiPanel(hub, "AdsCautionWindow", {640, 360}, {560, 220});
    sale.cautionText = &UiLabel(caution, "AdsCautionText", "", {640, 390}, {520, 90});
    UiButton(caution, "AdsCautionCloseButton", "OK", {640, 295}, {180, 56})
        .onClick.BindSetActive(caution, false);
    caution.SetActive(false);
    sale.cautionWindow = &caution;
    GameObject& block = UiCover(hub, "AdsBlockWindow");
    block.SetActive(false);
    sale.allBlockWindow = &block;
    GameObject& circle = UiPanel(hub, "AdsLoadingCircle", {640, 360}, {200, 60});
    UiLabel(circle, "AdsLoadingText", "Loading...", {640, 360}, {200, 60});
    sale.loadingCircle = &circle;

    // Comes after the blocker exists; called any earlier, the opener would copy an
    // `allBlockWindow` that isn't set yet.
    RandomBoxProcess& opener = BuildBoxOpener(window, sale, money);
    boxButton.onClick.BindMethod(opener, method::kButtonEvent_RandomBox);
    return sale;
}

}  // namespace vrpg
