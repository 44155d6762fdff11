#pragma once
// The lobby's class help: the eleven ranking classes with the gold and spirit-exp bonus each
// earns in a ranked battle. The texts are written when the lobby opens; the window starts
// hidden.
#include <array>

#include "core/scene/method_names.h"
#include "core/state/player_base_data.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace vrpg {

class Text;

inline constexpr int kRankingClasses = 11;

class hexagonInfo : public Component {
    VRPG_COMPONENT(hexagonInfo)
    static void RegisterMethods(MethodTable& t) {
        t.Add(method::kButtonEvent_OpenInfoWindow, &hexagonInfo::ButtonEvent_OpenInfoWindow);
        t.Add(method::kButtonEvent_CloseInfoWindow, &hexagonInfo::ButtonEvent_CloseInfoWindow);
    }

    int maxBunusGold = 200;
    int maxBonusExp = 100;
    Ref<GameObject> infoWindow;
    std::array<Ref<Text>, 2> pointText;
    std::array<Ref<Text>, 2> infoText;
    std::array<Ref<Text>, kRankingClasses> classText;
    std::array<Ref<Text>, kRankingClasses> classGoldText;
    std::array<Ref<Text>, kRankingClasses> classExpText;
    Ref<PlayerBaseData> pdata;

    void Start() override;
    void UiUpdateView();
    void ButtonEvent_OpenInfoWindow();
    void ButtonEvent_CloseInfoWindow();
};

}  // namespace vrpg
