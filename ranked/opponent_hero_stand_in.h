#pragma once
// Holds the opponent hero's place in the ranked battle until the rival adventurer can be
// placed there: a unit tagged "Enemy" with the opponent's level, HP and name that stands at
// its point and, at 0 HP, is taken off the opponent's count once and leaves the field.
#include "core/state/hexagon_base_data.h"
#include "core/state/player_base_data.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace vrpg {

class EnemyDieResult;

class OpponentHeroStandIn : public Component {
    VRPG_COMPONENT(OpponentHeroStandIn)

    Ref<EnemyDieResult> eResult;
    Ref<PlayerBaseData> pdata;
    Ref<HexagonBaseData> hdata;
    bool isCounted = false;

    void Start() override;
    void Update() override;
};

}  // namespace vrpg
