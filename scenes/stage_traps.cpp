/*
 * Builds the traps and doors of a stage out of named points. Each Place function makes its objects
 * with At, adds colliders, clips and the trap or door component, and then points that component at
 * the parts it works with. Children too are given scene positions reckoned from `at`, not offsets
 * from their parent. Parts that must stay put while a trap moves are kept out of the moving
 * object's hierarchy.
 */
#include "scenes/stage_traps.h"

#include <string>

#include "combat/health/enemy_die_result.h"
#include "core/scene/hide_object.h"
#include "core/scene/method_names.h"
#include "core/scene/tags.h"
#include "engine/animation/animation.h"
#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/ui/text.h"
#include "prefabs/battle_fighters.h"
#include "prefabs/ranged_enemies.h"
#include "prefabs/see_through_scenery.h"
#include "prefabs/stage_enemies.h"
#include "prefabs/stage_loot.h"
#include "scenes/scene_point.h"
#include "stages/props/dungeon_doors.h"
#include "stages/props/traps.h"
#include "stages/quests/quest_check_process.h"

namespace vrpg {
namespace {

using W = AnimationWrapMode;

GameObject& At(const std::string& name, Vector3 at, Transform* parent = nullptr) {
    return *NewPoint(name, at, parent);
}

// The centre is raised by half the height so that the box stands on the object's ground point: a
// height of 3 puts the centre at 1.5 and the box from 0 to 3.
BoxCollider& Trigger(GameObject& o, Vector3 size) {
    auto& box = o.AddComponent<BoxCollider>();
    box.isTrigger = true;
    box.size = size;
    box.center = {0, size.y / 2, 0};
    return box;
}

// The walls either side of a door's 6-wide way; they turn see-through when they hide the hero.
void DoorWalls(GameObject& door, Vector3 at) {
    constexpr Vector3 kWall{3, 4, 1};
    // A wall is 3 wide and its middle lies 4.5 from the door's, so it covers 3 to 6 on its side
    // and leaves -3 to 3 open, the width of the doors' trigger.
    for (float side : {-1.0f, 1.0f}) {
        GameObject& wall = At(side < 0 ? "DoorWallLeft" : "DoorWallRight", at + Vector3(side * 4.5f, 0, 0),
                              &door.transform());
        AddSeeThroughBody(wall, wall.name() + "Body", kWall);
    }
}

}  // namespace

// The tag, die record, quest check, clips and TrapCannon sit together on the body; the returned
// root is just their parent.
GameObject& PlaceCannon(Vector3 at) {
    GameObject& root = At("Cannon", at);
    GameObject& body = At("CannonBody", at, &root.transform());
    body.SetTag("Enemy");
    auto& record = body.AddComponent<EnemyDieResult>();
    record.damageTextPrefab = DamageNumberPrefab(false);
    record.isHUDNone = true;
    record.isBuilding = true;
    At("DamageTextPoint", at + Vector3(0, 2, 0), &body.transform());
    auto& quest = body.AddComponent<QuestCheckProcess>();
    quest.questId = "Cannon";
    AddMinimapMarkers(quest);
    auto& ani = body.AddComponent<Animation>();
    ani.playAutomatically = false;
    // The clip events call methods by name at a set time: the shot leaves at 0.5 s, half-way
    // through Attack, Hit ends with its event, and the die result comes at 0.6 s of 0.8.
    // ClampForever then holds the last pose of Die.
    ani.AddClip(MakeClip("Attack", 1.0f, W::Once, {{0.5f, method::kFrameEvent_ParabolaShoot, {}}}));
    ani.AddClip(MakeClip("Hit", 0.4f, W::Once, {{0.4f, method::kFrameEvent_HitOff, {}}}));
    ani.AddClip(MakeClip("Die", 0.8f, W::ClampForever, {{0.6f, method::kFremeEvent_CannonDieResult, {}}}));
    auto& cannon = body.AddComponent<TrapCannon>();
    cannon.bulletPrefab = LobbedShotPrefab();
    cannon.dieFx = EffectPrefab("CannonBreakFx", 1);
    // The shot starts 1.5 above the ground and 1 ahead along z.
    cannon.attackPoint = &At("Muzzle", at + Vector3(0, 1.5f, 1), &body.transform());
    return root;
}

GameObject& PlaceGear(Vector3 at) {
    // A square loop of 6 around its start.
    GameObject& gear = At("TrapGear", at);
    Trigger(gear, {1.5f, 1.5f, 1.5f});
    auto& trap = gear.AddComponent<TrapGear>();
    trap.moveSpeed = 3;
    trap.rotateSpeed = 3;
    trap.trapMesh = &At("GearMesh", at, &gear.transform());
    // The start comes last, so the first leg leads away from where the gear stands. From x 10, z
    // 20 the corners are (16, 20), (16, 26), (10, 26) and (10, 20).
    const Vector3 corners[] = {{6, 0, 0}, {6, 0, 6}, {0, 0, 6}, {0, 0, 0}};
    // The way points have no parent: as children of the gear they would move along with it and
    // could not be reached.
    for (size_t i = 0; i < std::size(corners); ++i)
        trap.wayPoint.push_back(&At("GearWayPoint" + std::to_string(i), at + corners[i]));
    return gear;
}

GameObject& PlaceRollingLog(Vector3 at) {
    GameObject& track = At("RollingLogTrack", at);
    GameObject& log = At("RollingLog", at, &track.transform());
    Trigger(log, {3, 1, 1});
    auto& trap = log.AddComponent<TrapRolling>();
    trap.moveSpeed = 4;
    trap.rotateSpeed = 4;
    trap.trapMesh = &At("LogMesh", at, &log.transform());
    // Both ends hang from the track and not from the log, so they stay in place while the log
    // rolls the 16 units between them.
    trap.trapPoint = {&At("TrapPointFar", at + Vector3(0, 0, 8), &track.transform()),
                      &At("TrapPointNear", at + Vector3(0, 0, -8), &track.transform())};
    return track;
}

GameObject& PlaceLava(Vector3 at) {
    GameObject& pool = At("LavaPool", at);
    auto& trap = pool.AddComponent<TrapLava>();
    GameObject& flare = At("LavaFlare", at, &pool.transform());
    flare.AddComponent<HideObject>().hideTime = 4;  // the flare dies down by itself
    // Hidden from the start; the trap keeps hold of it through lavaMesh.
    flare.SetActive(false);
    trap.lavaMesh = &flare;
    return pool;
}

GameObject& PlaceStoneThrower(Vector3 at) {
    GameObject& thrower = At("StoneThrower", at);
    // The trigger is the thrower's watch area, reaching 5 from it along x and z, not the outline
    // of its body.
    Trigger(thrower, {10, 3, 10});
    auto& trap = thrower.AddComponent<TrapStone>();
    trap.attackTime = 5;
    trap.destroystayTime = 2;
    trap.bulletPrefab = StraightShotPrefab();
    trap.spawnPoint = &At("StoneSpawnPoint", at + Vector3(0, 1, 0), &thrower.transform());
    return thrower;
}

GameObject& PlaceKeyDoor(Vector3 at, Vector3 key) {
    GameObject& door = At("KeyDoor", at);
    Trigger(door, {6, 3, 1});
    auto& process = door.AddComponent<DungeonDoorProcess>();
    process.playerSpeechPrefab = SpeechBubblePrefab();
    process.pickUpFx = EffectPrefab("KeyPickUpFx", 1);
    process.door = &At("DoorBody", at, &door.transform());
    // The key has no parent, and `key` is a scene position, so it can lie far from the door and is
    // not affected by what happens to the door object.
    process.key = &At("DoorKey", key);
    process.key->SetTag(kLandmarkTag);  // on the front end's map
    DoorWalls(door, at);
    return door;
}

// Taking the array by reference fixes its size at three, so a shorter or longer one does not
// compile.
GameObject& PlaceLeverDoor(Vector3 at, const Vector3 (&levers)[3]) {
    GameObject& door = At("LeverDoor", at);
    Trigger(door, {6, 3, 1});
    auto& process = door.AddComponent<DungeonDoorLeverProcess>();
    process.playerSpeechPrefab = SpeechBubblePrefab();
    process.doorMesh = &At("LeverDoorBody", at, &door.transform());
    for (int i = 0; i < 3; ++i) {
        GameObject& lever = At("Lever" + std::to_string(i), levers[i]);
        lever.SetTag(kLandmarkTag);
        auto& ani = lever.AddComponent<Animation>();
        ani.playAutomatically = false;
        // The event comes at the very end of the pull, and ClampForever leaves the lever in its
        // pulled pose.
        ani.AddClip(MakeClip("Open", 1.0f, W::ClampForever, {{1.0f, method::kFrameEvent_TextOnOff, {}}}));
        auto& pull = lever.AddComponent<LeverProcess>();
        // The index and the pointer tie the lever to its door: lever i reports as lock i, in the
        // order of `levers`.
        pull.lockIndex = i;
        pull.dProcess = &process;
        GameObject& label = At("LeverText", levers[i] + Vector3(0, 2, 0), &lever.transform());
        auto& text = label.AddComponent<Text>();
        text.text = "OFF";
        pull.lockText = &text;
        pull.markImage = &At("LeverMark", levers[i] + Vector3(0, 3, 0), &lever.transform());
    }
    DoorWalls(door, at);
    return door;
}

}  // namespace vrpg
