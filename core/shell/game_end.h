#pragma once
// The quit dialog, the saves when the app goes to the background or quits, and the ad
// cool-down. The back key stops time and opens the dialog; its end button saves by scene
// and quits. The cool-down counts scaled seconds while the network was reachable when the
// scene started, up to 900.
#include <array>

#include "core/scene/method_names.h"
#include "core/state/hexagon_base_data.h"
#include "core/state/player_base_data.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

namespace vrpg {

class GameEnd : public Component {
    VRPG_COMPONENT(GameEnd)
    static void RegisterMethods(MethodTable& t) {
        t.Add(method::kButtonEvent_End, &GameEnd::ButtonEvent_End);
        t.Add(method::kButtonEvent_Cancel, &GameEnd::ButtonEvent_Cancel);
    }
    static constexpr float kAdsCoolDown = 900;
    // Scenes by build index.
    static constexpr int kVillage = 2, kRankedLobby = 55, kRankedBattle = 56;

    Ref<GameObject> endGameWindow;
    std::array<Ref<Text>, 3> endGameText;
    Ref<PlayerBaseData> pdata;
    Ref<HexagonBaseData> hdata;
    bool isNetwork = false;

    void Awake() override;
    void Update() override;
    void adsTimer();

    void ButtonEvent_End();
    void ButtonEvent_Cancel();
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override { SaveBoth(); }

  private:
    void SaveBoth();
};

}  // namespace vrpg
