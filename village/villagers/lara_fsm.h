#pragma once
// The shop keeper, tagged "Lara". Her customers raise `isGuest` when they reach her counter
// and read her sale flags for their answer; her walk, sales and salary build on these.
#include "village/talk_partner.h"
#include "village/villagers/fsm_base.h"

namespace vrpg {

class LaraFSM : public FSMBase, public TalkPartner {
    VRPG_COMPONENT(LaraFSM)
    bool isGuest = false;        // a called customer has arrived at the shop
    bool isBuyItem = false;      // the current buyer can buy
    bool isBuyItemNone = false;  // there was nothing to sell
};

}  // namespace vrpg
