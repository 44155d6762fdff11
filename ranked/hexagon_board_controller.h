#pragma once
// The ranked-mode board in the village. Hidden and untouchable during the opening phase;
// afterwards a locked notice below hero level 10, and from level 10 an enter button that
// loads the ranked lobby while the network is reachable. Open or locked is decided once per
// village load, when the board starts.
#include "core/scene/method_names.h"
#include "core/state/player_base_data.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace vrpg {

class GuidanceProcess;
class Text;

inline constexpr int kRankedLobbyScene = 55;
inline constexpr int kRankedBoardLevel = 10;

class HexagonBoardController : public Component {
    VRPG_COMPONENT(HexagonBoardController)
    static void RegisterMethods(MethodTable& t) {
        t.Add(method::kButtonEvent_GoHexagonBattle, &HexagonBoardController::ButtonEvent_GoHexagonBattle);
    }

    Ref<GameObject> hexagonFx;
    Ref<GameObject> signBoardObj;
    // The locked notice and its two lines.
    Ref<GameObject> hexagonWindow;
    Ref<Text> boardText[2];
    Ref<GameObject> hexagonButton;
    // The no-network message.
    Ref<GameObject> cautionWindow;
    Ref<Text> cautionText;
    Ref<GuidanceProcess> guidance;
    Ref<PlayerBaseData> pdata;
    bool isCheck = false;
    bool isNetwork = false;

    void Start() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void ButtonEvent_GoHexagonBattle();
};

}  // namespace vrpg
