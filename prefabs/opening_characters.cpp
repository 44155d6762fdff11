/*
 * Builds the three wanderers through one shared routine: a tagged object with a villager body,
 * placed on its first waypoint, then the character component with its npc id and route. The public
 * builders choose the component type, names, id and whether it speaks; Caley's also links the
 * guidance process.
 */
#include "prefabs/opening_characters.h"

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "prefabs/village_characters.h"
#include "village/opening/guidance_process.h"
#include "village/villagers/albert_fsm.h"
#include "village/villagers/caley_fsm.h"
#include "village/villagers/dog_fsm.h"

namespace vrpg {

namespace {
template <class T>
T& BuildWanderer(const char* name, const char* tag, int npcID, const WanderPoints& points, bool speaks) {
    GameObject* o = NewObject(name);
    o->SetTag(tag);
    o->transform().SetPosition(points[0]);
    AddBody(*o, VillagerController());
    if (speaks) AddSpeechBubble(*o);
    T& character = o->AddComponent<T>();
    character.npcID = npcID;
    const std::vector<Ref<GameObject>> route = WayPoints(name, {points.begin(), points.end()});
    // The count comes from the character's own array, so route must hold at least as many entries
    // as wayPoints has slots.
    for (size_t i = 0; i < character.wayPoints.size(); ++i) character.wayPoints[i] = route[i];
    return character;
}
}  // namespace

CaleyFSM& BuildCaley(const WanderPoints& points, GuidanceProcess* guidance) {
    CaleyFSM& caley = BuildWanderer<CaleyFSM>("Caley", "Caley", kCaleyNpcId, points, true);
    caley.guidance = guidance;
    return caley;
}

AlbertFSM& BuildAlbert(const WanderPoints& points) {
    return BuildWanderer<AlbertFSM>("Albert", "Albert", kAlbertNpcId, points, true);
}

Dog_FSM& BuildDog(const WanderPoints& points) {
    return BuildWanderer<Dog_FSM>("Dog", "Dog", kDogNpcId, points, false);
}

}  // namespace vrpg
