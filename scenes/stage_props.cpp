/*
 * Fills the ground of one stage. AddStageProps gives the StageManager the tree and box templates
 * with their points from two fixed layouts, then goes through the stage's own fixture list.
 * Fixtures with a template are instantiated on the spot, while traps and doors go to the Place
 * functions, which build them piece by piece. The manager's normalMonsters must be filled before
 * the call, because a coffin reads the first entry.
 */
#include "scenes/stage_props.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "prefabs/stage_props.h"
#include "scenes/scene_point.h"
#include "scenes/stage_catalogue.h"
#include "scenes/stage_traps.h"
#include "stages/stage_manager.h"

namespace vrpg {
namespace {

// Every stage's ground: trees along both flanks and box points spread over the field, all
// clear of the party's spawn points and the quest point's ring.
constexpr Vector3 kTreePoints[] = {{-18, 0, -10}, {18, 0, -10}, {-18, 0, 14},
                                   {18, 0, 14},   {-18, 0, 30}, {18, 0, 30}};
constexpr Vector3 kBoxPoints[] = {{-6, 0, -14}, {6, 0, -14}, {-14, 0, 26}, {14, 0, 26}, {0, 0, 34}};

std::vector<Ref<GameObject>> Points(const std::string& name, const Vector3* at, size_t count) {
    std::vector<Ref<GameObject>> points;
    for (size_t i = 0; i < count; ++i) {
        points.push_back(NewPoint(name + std::to_string(i), at[i]));
    }
    return points;
}

// Null for the trap and door kinds, which PlaceFixture handles in its own switch before it asks
// for a template.
Prefab FixturePrefab(StageFixture kind, const StageManager& manager) {
    switch (kind) {
        case StageFixture::Stone:
            return StonePrefab();
        case StageFixture::OasisDoor:
            return OasisDoorPrefab();
        case StageFixture::StoneBox:
            return BoxPrefab(BoxKind::Stone);
        case StageFixture::Coffin:
            // front() needs a non-empty list; BuildStageScene gives up on a stage with fewer than
            // two monster templates before it gets here.
            return CoffinPrefab(manager.normalMonsters.front());
        case StageFixture::Gravestone:
            return GravestonePrefab();
        default:
            return nullptr;
    }
}

// Props come from their templates; traps and doors are built in place.
void PlaceFixture(const FixturePlace& f, const StageManager& manager) {
    const Vector3 at(f.x, 0, f.z);
    switch (f.kind) {
        case StageFixture::Cannon:
            PlaceCannon(at);
            return;
        case StageFixture::Gear:
            PlaceGear(at);
            return;
        case StageFixture::RollingLog:
            PlaceRollingLog(at);
            return;
        case StageFixture::Lava:
            PlaceLava(at);
            return;
        case StageFixture::StoneThrower:
            PlaceStoneThrower(at);
            return;
        case StageFixture::KeyDoor:
            // The key's offset is added to the door's place: a door at x 10, z 20 has its key at x
            // -12, z 12.
            PlaceKeyDoor(at, at + Vector3(kDoorKeyOffset[0], 0, kDoorKeyOffset[1]));
            return;
        case StageFixture::LeverDoor: {
            Vector3 levers[3];
            for (int i = 0; i < 3; ++i) levers[i] = at + Vector3(kLeverOffsets[i][0], 0, kLeverOffsets[i][1]);
            PlaceLeverDoor(at, levers);
            return;
        }
        default:
            // A kind with neither a case above nor a template gives null here and places nothing,
            // without a log line.
            if (Prefab prefab = FixturePrefab(f.kind, manager))
                Instantiate(prefab, at, Quaternion::identity());
    }
}

}  // namespace

// The point lists are assigned, not appended to, but the fixtures are placed anew on each call, so
// call it once per scene.
void AddStageProps(StageManager& manager, const StageInfo& stage) {
    manager.treePrefab = TreePrefab();
    manager.treePoints = Points("TreePoint", kTreePoints, std::size(kTreePoints));
    manager.boxPrefabs = {BoxPrefab(BoxKind::Big), BoxPrefab(BoxKind::Small)};
    manager.boxPoints = Points("BoxPoint", kBoxPoints, std::size(kBoxPoints));
    for (const FixturePlace& f : stage.fixtures) PlaceFixture(f, manager);
}

}  // namespace vrpg
