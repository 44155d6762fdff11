/*
 * Shows two independent sets of windows for the character the avatar is dealing with: an
 * information window and a facility window. Each Show method raises its request flag, isStateShow
 * or isTrafficShow, and uses a latch, isStop01 or isStop02, so that repeated calls for the same id
 * don't fill or open the window again. Update withdraws the windows and releases the latches once
 * the request flags are down. The id last shown is kept for each set, so a change of partner is
 * noticed even while the latch still holds.
 */
#include "village/ui_npc_state_window.h"

#include <string>

#include "content/tables/row_ids.h"
#include "core/scene/scene_links.h"
#include "core/state/data_manager.h"
#include "core/state/player_base_data.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/set_shown.h"
#include "engine/ui/text.h"
#include "village/fish_record_download.h"

namespace vrpg {

namespace {
void Hide(const Ref<GameObject>& window) { SetShown(window, false); }
void Show(const Ref<GameObject>& window) { SetShown(window, true); }
void Write(const Ref<Text>& text, std::string value) {
    if (Text* t = text.get()) t->text = std::move(value);
}
constexpr int kVillagerIdCount = 27;  // ordinary ids 0..26 index the villager arrays
}  // namespace

void UI_NpcStateWindow::Awake() {
    pdata = FindOnTag<PlayerBaseData>(kDataManagerTag, "UI_NpcStateWindow");
    Hide(npcStateWindow);
    Hide(npcStateWindow02);
    HideWindow();
    // The shared fish records are fetched at every village start.
    if (!GetComponent<FishRecordDownload>()) gameObject().AddComponent<FishRecordDownload>();
}

// Ids without a facility of their own, such as 0, 1, 9 or 13, share the traffic window.
Ref<GameObject>& UI_NpcStateWindow::FacilityWindowOf(int npcId) {
    switch (npcId) {
        case 2:
            return npcTrainingWindow;
        case 3:
            return npcFarmWindow;
        case 4:
            return npcRestaurantWindow;
        case 5:
            return npcMagicPotionWindow;
        case 6:
            return npcMagicmonWindow;
        case 7:
            return npcGolemWindow;
        case 8:
            return npcSmithyWindow;
        case 10:
            return npcSeaportWindow;
        case 11:
            return npcMerchantWindow;
        case 12:
            return npcRacingWindwow;
        case 14:
            return npcCoalmineWindow;
        case 27:
            return npcQuestWindow;
        case 28:
            return npcShopWindow;
        case 29:
            return npcDogWindwow;
        case 30:
            return npcCastleWindow;
        default:
            return npcTrafficWindow;
    }
}

// Has to cover each window that FacilityWindowOf can return; one left out would stay open after
// its talk.
void UI_NpcStateWindow::HideWindow() {
    Hide(npcTrafficWindow);
    for (Ref<GameObject>* w :
         {&npcTrainingWindow, &npcFarmWindow, &npcRestaurantWindow, &npcMagicPotionWindow, &npcMagicmonWindow,
          &npcGolemWindow, &npcSmithyWindow, &npcSeaportWindow, &npcMerchantWindow, &npcRacingWindwow,
          &npcCoalmineWindow, &npcQuestWindow, &npcShopWindow, &npcDogWindwow, &npcCastleWindow})
        Hide(*w);
}

// The window is filled once per talk, so level and gold show the values from its start, while the
// labels are rewritten on each call.
void UI_NpcStateWindow::ShowNpcStateWindow(int npcId) {
    // A new partner can take the avatar in the frame its last talk ended, before these
    // windows withdrew: that is a new talk, not more of the old one.
    if (isStop01 && npcId != stateShownFor) {
        Hide(npcStateWindow);
        Hide(npcStateWindow02);
        isStop01 = false;
    }
    isStateShow = true;
    if (!isStop01) {
        stateShownFor = npcId;
        isStop01 = true;
        // Ids 27 to 30 have no entry in the villager arrays and use the second window with a name
        // and description. Other ids go to FillVillagerInfo, which rejects those out of range.
        if (npcId >= 27 && npcId <= 30) {
            FillSpecialInfo(npcId);
        } else {
            FillVillagerInfo(npcId);
        }
    }
    UIUpdateView();
}

void UI_NpcStateWindow::FillSpecialInfo(int npcId) {
    PlayerBaseData* p = pdata.get();
    if (!p) return;
    if (npcId == 29) {
        Write(npcName02, p->dogName);  // the dog's name as the player typed it
        Write(npcExplan02, p->GetDescription(desc::kDogInfo));
    } else {
        Write(npcName02, p->GetNpcName(npcId));
        Write(npcExplan02, p->GetDescription(npcId == 27   ? desc::kQuestBoardInfo
                                             : npcId == 28 ? desc::kLaraShopInfo
                                                           : desc::kCastleInfo));
    }
    Show(npcStateWindow02);
}

// An unknown id is logged and shows no window. The latch is already set by then, so repeated calls
// in the same talk don't log it again.
void UI_NpcStateWindow::FillVillagerInfo(int npcId) {
    PlayerBaseData* p = pdata.get();
    if (!p) return;
    if (npcId < 0 || npcId >= kVillagerIdCount) {
        Log::Error("UI_NpcStateWindow: no villager with npc id " + std::to_string(npcId));
        return;
    }
    const int level = p->npcLevel[static_cast<size_t>(npcId)];
    // Levels count from 1 and rows from 0, so level 1 reads row 0; the level must be at least 1.
    const NpcDataList::Param& row = DataManager::Tables().npcValue.Row(level - 1);
    Write(npcName, p->GetNpcName(npcId));
    Write(npcLevel, std::to_string(level) + " / 10");
    Write(npcLimitMoney, std::to_string(row.LimitMoney));
    Write(npcCurrentMoney, std::to_string(p->npcCurrentGold[static_cast<size_t>(npcId)]) + " / " +
                               std::to_string(row.MaxMoney));
    Show(npcStateWindow);
}

// Does nothing while gameOpeningCheck is 0, not even raising the request flag.
void UI_NpcStateWindow::ShowNpcTrafficWindow(int npcId) {
    PlayerBaseData* p = pdata.get();
    if (!p || p->gameOpeningCheck == 0) return;
    // A new partner's id closes the old facility window at once; otherwise the latch would return
    // below and leave the previous partner's window standing.
    if (isStop02 && npcId != trafficShownFor) {
        HideWindow();
        isStop02 = false;
    }
    isTrafficShow = true;
    if (isStop02) return;
    isStop02 = true;
    trafficShownFor = npcId;
    // Tells Update that there is something to close.
    isHideWindow = true;
    Show(FacilityWindowOf(npcId));
}

void UI_NpcStateWindow::UIUpdateView() {
    PlayerBaseData* p = pdata.get();
    if (!p) return;
    // The three label texts must have consecutive description ids, starting at
    // kFirstVillagerLabel.
    for (int i = 0; i < 3; ++i)
        Write(npcText[static_cast<size_t>(i)], p->GetDescription(desc::kFirstVillagerLabel + i));
}

// The information windows are hidden on each frame without a request. The facility windows are
// closed only once per showing, because isHideWindow drops as soon as it is acted on.
void UI_NpcStateWindow::Update() {
    if (!isStateShow) {
        Hide(npcStateWindow);
        Hide(npcStateWindow02);
        isStop01 = false;
    }
    if (!isTrafficShow && isHideWindow) {
        // Releasing the latch lets the same partner open the window again in a later talk.
        isStop02 = false;
        isHideWindow = false;
        HideWindow();
    }
}

}  // namespace vrpg
