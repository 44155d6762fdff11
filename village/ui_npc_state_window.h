#pragma once
// The two small windows of a talk: the villager's info window and its facility window,
// whose button opens that facility's screen. The talk partner asks for both every frame by
// its npc id; each window is filled and shown once per talk and hidden in the frame after
// the asking stops. No facility window opens during the opening phase. The same component
// starts the fish record download when the village starts.
#include <array>

#include "core/scene/method_names.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace vrpg {

class PlayerBaseData;
class Text;

class UI_NpcStateWindow : public Component {
    VRPG_COMPONENT(UI_NpcStateWindow)
    static void RegisterMethods(MethodTable& t) {
        t.Add(method::kHideWindow, &UI_NpcStateWindow::HideWindow);
    }

    Ref<GameObject> npcStateWindow;    // an ordinary villager's info window
    Ref<GameObject> npcStateWindow02;  // the info window of the special partners, ids 27-30
    Ref<GameObject> npcTrafficWindow;  // the peddler window: every id without a facility
    Ref<GameObject> npcTrainingWindow, npcFarmWindow, npcRestaurantWindow, npcMagicPotionWindow,
        npcMagicmonWindow, npcGolemWindow, npcSmithyWindow, npcSeaportWindow, npcMerchantWindow,
        npcRacingWindwow, npcCoalmineWindow, npcQuestWindow, npcShopWindow, npcDogWindwow, npcCastleWindow;
    Ref<Text> npcName, npcLevel, npcLimitMoney, npcCurrentMoney;
    Ref<Text> npcName02, npcExplan02;
    std::array<Ref<Text>, 3> npcText;  // the info window's labels
    Ref<PlayerBaseData> pdata;

    bool isStateShow = false;    // the info window is asked for
    bool isTrafficShow = false;  // the facility window is asked for
    bool isStop01 = false;       // the info window was filled for this talk
    bool isStop02 = false;       // the facility window was filled for this talk
    bool isHideWindow = false;   // a facility window is up and goes when the asking stops
    // The npc ids the two windows were filled for in this talk.
    int stateShownFor = -1;
    int trafficShownFor = -1;

    void Awake() override;
    void Update() override;

    void ShowNpcStateWindow(int npcId);
    void ShowNpcTrafficWindow(int npcId);
    // Hides the peddler window and the fifteen facility windows.
    void HideWindow();
    void UIUpdateView();

    // The facility window of an npc id (the peddler window for ids without a facility).
    Ref<GameObject>& FacilityWindowOf(int npcId);

  private:
    void FillVillagerInfo(int npcId);
    void FillSpecialInfo(int npcId);
};

}  // namespace vrpg
