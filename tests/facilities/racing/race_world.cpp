/*
 * Sets up a village with a tagged camera and one villager, then adds the race screen and hands
 * both to it, so a derived test starts in mid-conversation. The counts are read from the scene:
 * what stands on the course is a child of a runner position or an obstacle point.
 */
#include "tests/facilities/racing/race_world.h"

#include "engine/render/camera.h"
#include "engine/ui/set_shown.h"
#include "facilities/racing/racing_animals.h"
#include "prefabs/race_course.h"
#include "prefabs/village_characters.h"
#include "village/villagers/npc_fsm.h"

namespace vrpg::testing {

RaceWorld::RaceWorld() {
    Build([this] {
        villageCamera = NewObject("Main Camera");
        villageCamera->SetTag("MainCamera");
        villageCamera->AddComponent<Camera>();
        VillagerLayout layout{"Rayna", 12, 97, 100, true, false, {{0, 0, 40}, {2, 0, 40}}};
        keeper = &BuildVillager(nullptr, layout);
    });
    race = &BuildScreen<Manager_Racing>(
        [](GameObject& hub, MoneyUIAnimation& m) -> Manager_Racing& { return BuildRaceCourse(hub, m, {}); });
    race->cameras[0] = villageCamera;
    race->daveFSM = keeper;
    // The talk is set by hand on both sides, because the avatar never walks up to the villager
    // here.
    keeper->isTalkToPlayer = true;
    avatar->isTalk = true;
    avatar->target = &keeper->gameObject();
}

int RaceWorld::ModelsOnCourse() const {
    int n = 0;
    for (const auto& r : race->runnerPosition) n += r->transform().childCount();
    return n;
}

int RaceWorld::BarrelsOnCourse() const {
    int n = 0;
    for (const auto& p : race->obstaclePoints) n += p->transform().childCount();
    return n;
}

bool RaceWorld::ReadyAndStart() {
    // A spent ticket is the sign that the ready was accepted; an unchanged count means refusal,
    // and the start is then not pressed.
    const int tickets = player().racingTicket;
    race->ButtonEvent_Ready();
    if (player().racingTicket == tickets) return false;
    engine.Step();
    race->ButtonEvent_Start();
    return true;
}

bool RaceWorld::ResultShown() const { return IsShown(race->buttonResultWindow); }

bool RaceWorld::RunToResult(float seconds) {
    return RunUntil([this] { return ResultShown(); }, seconds);
}

}  // namespace vrpg::testing
