#pragma once
// A village with the race course built as the village scene builds it (the course laid out
// from the origin toward +x), the village camera and a talk with the race keeper under way.
#include "facilities/racing/manager_racing.h"
#include "tests/facilities/facility_world.h"

namespace vrpg {
class NPCFSM;
namespace testing {

class RaceWorld : public FacilityWorld {
  protected:
    RaceWorld();

    // The lanes' animals, the barrels and the goal as the open screen placed them.
    int ModelsOnCourse() const;
    int BarrelsOnCourse() const;
    // Ready and start; false when the ready was refused.
    bool ReadyAndStart();
    // Runs until the result window shows (at most `seconds`).
    bool RunToResult(float seconds = 30);
    bool ResultShown() const;

    Manager_Racing* race = nullptr;
    GameObject* villageCamera = nullptr;
    NPCFSM* keeper = nullptr;
};

}  // namespace testing
}  // namespace vrpg
