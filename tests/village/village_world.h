#pragma once
// A small village for tests: the hub tagged "UIManager" with the villager windows and the
// equipment mounter, the sound player, and the avatar far from everything. Objects are made
// in one build batch, as a scene makes them, so their editor values are set before they wake.
#include <functional>
#include <string>

#include "engine/ui/text.h"
#include "tests/support/game_fixture.h"
#include "village/ui_npc_state_window.h"
#include "village/village_player.h"

namespace vrpg::testing {

class VillageWorld : public GameFixture {
  protected:
    VillageWorld();

    // Runs `build` as a scene builder runs: everything it makes wakes after it returns.
    void Build(const std::function<void()>& build);
    // Puts the avatar down at a point (as the stick would walk it there).
    void MoveAvatarTo(Vector3 p);
    // Steps frames until `done` holds or `seconds` have passed; true when it held.
    bool RunUntil(const std::function<bool()>& done, float seconds);
    static std::string BubbleText(GameObject* bubble);

    GameObject* hub = nullptr;
    UI_NpcStateWindow* windows = nullptr;
    VillagePlayer* avatar = nullptr;
    static constexpr Vector3 kFarAway{-200, 0, -200};
};

}  // namespace vrpg::testing
