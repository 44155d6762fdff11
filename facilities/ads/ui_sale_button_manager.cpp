/*
 * Drives the ad window from a view refreshed on every Update and from the button that opens and
 * closes it. Two flags limit the refresh: isAdsCheck stops the percentage once the ready text is
 * up, and isOffline stops the network look once it has been applied. The button tests the network
 * again and clears isOffline, so the next Update redraws the look with the new result.
 * AdsInitialization restarts the cool-down display, while AdsLoadFailed leaves the cool-down
 * alone.
 */
#include "facilities/ads/ui_sale_button_manager.h"

#include <cmath>
#include <string>

#include "core/state/data_manager.h"
#include "core/state/player_base_data.h"
#include "engine/app/application.h"
#include "engine/core/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/set_shown.h"

namespace vrpg {

namespace {
void ShowImage(const Ref<Image>& image, bool shown) {
    if (Image* i = image.get()) i->gameObject().SetActive(shown);
}
void ShowText(const Ref<Text>& text, bool shown) {
    if (Text* t = text.get()) t->gameObject().SetActive(shown);
}
void Write(const Ref<Text>& text, const std::string& value) {
    if (Text* t = text.get()) t->text = value;
}
}  // namespace

void UI_SaleButtonManager::Awake() {
    if (GameObject* state = FindWithTag(kDataManagerTag)) pdata = state->GetComponent<PlayerBaseData>();
    SetShown(adsWindow, false);
    SetShown(loadingCircle, false);
    NetworkTest();
}

// Called from Awake and from the button only, so a connection lost or regained in between shows at
// the next press.
void UI_SaleButtonManager::NetworkTest() {
    isNetwork = IsReachable(gameObject().engine().Service<Application>().internetReachability());
}

void UI_SaleButtonManager::adsCountView() {
    PlayerBaseData* p = pdata.get();
    if (!p) return;
    const bool done = p->adsCountTime >= kCoolDown;
    if (isNetwork && !isAdsCheck) {
        if (!done) {
            ShowImage(adsVideoImage, false);
            const float share = p->adsCountTime / kCoolDown;
            // Rounded up, so any progress shows at least 1%. With a cool-down of 900, a count of
            // 895 is a share of 0.994 and already reads 100%, though the ready text waits for 900.
            const std::string percent = std::to_string(static_cast<int>(std::ceil(share * 100))) + "%";
            ShowText(adsCountText[0], true);
            Write(adsCountText[0], percent);
            ShowText(adsCountText[1], true);
            Write(adsCountText[1], percent);
            ShowText(adsCountText[2], false);
            if (Image* g = adsGaugeImage.get()) g->SetFillAmount(share);
        } else {
            ShowImage(adsVideoImage, true);
            ShowText(adsCountText[0], false);
            ShowText(adsCountText[1], false);
            ShowText(adsCountText[2], true);
            Write(adsCountText[2], p->GetDescription(kReadyText));
            // Ends the percentage branch until AdsInitialization clears the flag.
            isAdsCheck = true;
        }
    }
    if (isOffline) return;
    // The look is applied once after creation and once after each press of the button.
    if (isNetwork) {
        // Online, the finished cool-down decides between the video picture and the first
        // percentage text.
        ShowImage(adsVideoImage, done);
        ShowText(adsCountText[0], !done);
        for (auto& o : offlineImage) SetShown(o, false);
    } else {
        ShowImage(adsVideoImage, false);
        ShowText(adsCountText[0], false);
        for (auto& o : offlineImage) SetShown(o, true);
    }
    isOffline = true;
}

void UI_SaleButtonManager::ButtonEvent_OpenSAdsItem() {
    // While the caution window is open the press is ignored, before the network is tested.
    if (IsShown(cautionWindow)) return;
    PlayerBaseData* p = pdata.get();
    NetworkTest();
    if (!isNetwork) {
        if (p) Write(cautionText, p->GetDescription(kOfflineText));
        SetShown(cautionWindow, true);
        // The early return needs its own reset, or the offline look would not be applied after
        // this press.
        isOffline = false;
        return;
    }
    if (IsShown(adsWindow)) {
        SetShown(adsWindow, false);
    } else {
        SetShown(adsWindow, true);
        // Gauge, tier marks, title and box label are brought up to date only when the window
        // opens, not when it closes.
        LevelSelectImageCheck();
        if (p) Write(resultText, p->GetDescription(kWindowTitle));
        WriteBoxLabel();
    }
    isOffline = false;
}

void UI_SaleButtonManager::WriteBoxLabel() {
    if (PlayerBaseData* p = pdata.get())
        Write(adsButtonText, p->GetDescription(kBoxLabel) + " X " + std::to_string(p->adsBoxAmount));
}

void UI_SaleButtonManager::LevelSelectImageCheck() {
    PlayerBaseData* p = pdata.get();
    if (!p) return;
    if (Image* g = adsGaugeImage.get()) g->SetFillAmount(p->adsCountTime * 100 / kCoolDown * 0.01f);
    // Levels 1 to 3 select marks 0 to 2, so level 2 shows mark 1 and hides the others. Any other
    // level leaves the marks as they were.
    if (p->adsLevel < 1 || p->adsLevel > 3) return;
    for (int i = 0; i < 3; ++i) SetShown(levelSelectImages[static_cast<size_t>(i)], i == p->adsLevel - 1);
}

void UI_SaleButtonManager::AdsInitialization() {
    if (PlayerBaseData* p = pdata.get()) {
        p->adsCountTime = 0;
        Write(adsCountText[2], p->GetDescription(kReadyText));
    }
    // With the count back at 0, clearing this lets adsCountView return to the percentage, which
    // also hides the ready text.
    isAdsCheck = false;
    SetShown(allBlockWindow, false);
    SetShown(loadingCircle, false);
    SetShown(adsWindow, false);
}

void UI_SaleButtonManager::AdsLoadFailed() {
    // The cool-down stays done, so the watch button may be pressed again.
    if (PlayerBaseData* p = pdata.get()) Write(adsCountText[2], p->GetDescription(kReadyText));
    // Only the block window and the loading circle go away; the ad window stays as it is, unlike
    // in AdsInitialization.
    SetShown(allBlockWindow, false);
    SetShown(loadingCircle, false);
}

}  // namespace vrpg
