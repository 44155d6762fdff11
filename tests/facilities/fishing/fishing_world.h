#pragma once
// A village with the fishing spot built as the village scene builds it (the angler at the
// origin, the water toward +z) and the village camera, and the steps of a cast.
#include "facilities/fishing/manager_fishing.h"
#include "tests/facilities/facility_world.h"

namespace vrpg {
class AnglerFSM;
class BobberProcess;
namespace testing {

class FishingWorld : public FacilityWorld {
  protected:
    FishingWorld();

    // Fishing mode on, then a cast that has landed; false when it did not land.
    bool CastAndLand();
    // Runs until a bite is under way; false when none came within `seconds`.
    bool WaitForBite(float seconds = 40);
    // Hooks a bite (the reel is held from then on); false when there was no bite to hook.
    bool Hook();
    // Makes the cast's catch a fish of kind 0 of the given rank and length.
    void SetCatch(const char* rank, int length, int money, int exp, float tention);
    bool Shown(const Ref<GameObject>& o) const;

    Manager_Fishing* spot = nullptr;
    GameObject* villageCamera = nullptr;
    BobberProcess* bobber = nullptr;
    AnglerFSM* angler = nullptr;
};

}  // namespace testing
}  // namespace vrpg
