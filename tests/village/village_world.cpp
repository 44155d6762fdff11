/*
 * Builds the village the tests play in and offers helpers to move the avatar, run frames and read
 * bubbles. The constructor makes the sound player, the hub and the avatar in one batch through
 * Build, which wraps a callback in a prefab and instantiates it. The shared hub, windows and
 * avatar pointers are therefore set before a test body starts.
 */
#include "tests/village/village_world.h"

#include "core/equipment/equipment_manager.h"
#include "engine/app/application.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "prefabs/hero_models.h"
#include "prefabs/sound_manager_prefab.h"
#include "prefabs/village_characters.h"

namespace vrpg::testing {

VillageWorld::VillageWorld() {
    // The villager windows would fetch the fish records; these tests talk to no service.
    engine.Service<Application>().SetInternetReachability(NetworkReachability::NotReachable);
    // With 1, villagers speak from their own rows; tests of the opening lines set it back to 0.
    player().gameOpeningCheck = 1;
    Build([this] {
        BuildSoundManager();
        hub = NewObject("UIManager");
        hub->SetTag("UIManager");
        windows = &hub->AddComponent<UI_NpcStateWindow>();
        FillHeroModels(hub->AddComponent<Equipment_Manager>());
        avatar = &BuildVillageAvatar(kFarAway);
    });
}

void VillageWorld::Build(const std::function<void()>& build) {
    engine.Instantiate(MakePrefab("Build", [&build](GameObject&) { build(); }));
}

void VillageWorld::MoveAvatarTo(Vector3 p) {
    // Warp moves the agent together with the avatar; without an agent the transform is enough.
    if (NavMeshAgent* a = avatar->playerAgent.get()) {
        a->Warp(p);
    } else {
        avatar->transform().SetPosition(p);
    }
}

bool VillageWorld::RunUntil(const std::function<bool()>& done, float seconds) {
    // The cast drops a part frame, so one is added: 2.5 frames become 3.
    const int frames = static_cast<int>(seconds / engine.frameStep()) + 1;
    for (int i = 0; i < frames; ++i) {
        if (done()) return true;
        engine.Step();
    }
    return done();
}

std::string VillageWorld::BubbleText(GameObject* bubble) {
    Text* t = bubble ? bubble->GetComponentInChildren<Text>(true) : nullptr;
    return t ? t->text : std::string();
}

}  // namespace vrpg::testing
