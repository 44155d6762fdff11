/*
 * Builds the village camera and the fishing spot, then plays a cast in steps: CastAndLand,
 * WaitForBite, Hook. Each step reports whether it worked, so a test can stop at the first that
 * fails. SetCatch replaces the drawn catch with a known one and belongs between the landing and
 * the hook.
 */
#include "tests/facilities/fishing/fishing_world.h"

#include "engine/animation/animation.h"
#include "engine/render/camera.h"
#include "engine/ui/set_shown.h"
#include "facilities/fishing/angler_fsm.h"
#include "facilities/fishing/bobber_process.h"
#include "facilities/fishing/fish_catch.h"
#include "prefabs/fishing_spot.h"

namespace vrpg::testing {

FishingWorld::FishingWorld() {
    Build([this] {
        villageCamera = NewObject("Main Camera");
        villageCamera->SetTag("MainCamera");
        villageCamera->AddComponent<Camera>();
    });
    spot = &BuildScreen<Manager_Fishing>([](GameObject& hub, MoneyUIAnimation& m) -> Manager_Fishing& {
        return BuildFishingSpot(hub, m, {});
    });
    // Slot 0 is the camera that fishing mode switches off and on again, so it must point at the
    // one built above.
    spot->cameras[0] = villageCamera;
    bobber = spot->bobber.get();
    angler = spot->angler.get();
}

bool FishingWorld::Shown(const Ref<GameObject>& o) const { return IsShown(o); }

bool FishingWorld::CastAndLand() {
    // Fishing mode is entered only when its UI is down, so a test can cast several times in a row.
    if (!spot->fishingUIRoot->activeSelf()) spot->ButtonEvent_FishingModeStart();
    engine.Step();
    spot->ButtonEvent_Casting();
    return RunUntil([this] { return bobber->isBobberStop; }, 5);
}

bool FishingWorld::WaitForBite(float seconds) {
    return RunUntil([this] { return bobber->isHooking; }, seconds);
}

bool FishingWorld::Hook() {
    if (!bobber->isHooking) return false;
    spot->ButtonEvent_Reel();
    return spot->isFish;
}

void FishingWorld::SetCatch(const char* rank, int length, int money, int exp, float tention) {
    spot->fishTypeNumber = 0;
    // The loop keeps the last draw that has the wanted letter: rank "B" has draws 2, 11 and 15 and
    // ends with 15. This keeps fishClassNumber in line with the rank text set below.
    for (int r = 0; r < 23; ++r)
        if (FishRankOfDraw(r).letter == std::string(rank)) spot->fishClassNumber = r;
    spot->fishRank = rank;
    spot->fishLength = length;
    spot->fishMoney = money;
    spot->fishExp = exp;
    spot->tentionValue = tention;
}

}  // namespace vrpg::testing
