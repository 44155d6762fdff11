#pragma once
// The repair bill of a lost castle defence, on the part of the stage end window that comes on
// when the battle ends: four lines that grow with the hero's level, charged at once (gold
// stops at 0). A held castle hides the bill.
#include <array>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace vrpg {

class DefenceBattleManager;
class PlayerBaseData;
class Text;

class DefenceBattleResult : public Component {
    VRPG_COMPONENT(DefenceBattleResult)
    static constexpr std::array<int, 6> kLabels = {310, 306, 307, 308, 309, 311};

    int mending = 0, secuity = 0, restore = 0, cost = 0;
    int totalMoney = 0;
    Ref<PlayerBaseData> pdata;
    Ref<DefenceBattleManager> dManager;
    Ref<GameObject> resultWindow;
    std::array<Ref<Text>, 6> resultText;
    std::array<Ref<Text>, 5> setText;

    void Start() override;
    void resultCulc();
    void TextUIdateView();
};

}  // namespace vrpg
