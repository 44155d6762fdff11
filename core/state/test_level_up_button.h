#pragma once
// A developer aid: one press lifts the player to an advanced state and saves it, so that
// later parts of the game can be reached at once. Nothing in the game calls it.
#include "core/scene/method_names.h"
#include "core/state/hexagon_base_data.h"
#include "core/state/player_base_data.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace vrpg {

class TestLevelUpButton : public Component {
    VRPG_COMPONENT(TestLevelUpButton)
    static void RegisterMethods(MethodTable& t) {
        t.Add(method::kButtonEvent_TestLevelUp, &TestLevelUpButton::ButtonEvent_TestLevelUp);
    }

    void Awake() override;
    // Level 15, 100000 gold, 100000 spirit exp and 100 entry tickets (set, not added), then
    // both files are saved.
    void ButtonEvent_TestLevelUp();

    Ref<PlayerBaseData> pdata;
    Ref<HexagonBaseData> hdata;
};

}  // namespace vrpg
