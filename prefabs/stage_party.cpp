/*
 * Builds the hero's party for a stage under one root object and supplies the hero models its
 * equipment uses. The hero is a child of that root, and the optional follow points and dog are
 * built under the same root.
 */
#include "prefabs/stage_party.h"

#include "core/equipment/equipment_manager.h"
#include "core/scene/tags.h"
#include "engine/core/engine.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "prefabs/battle_fighters.h"
#include "prefabs/hero_models.h"
#include "prefabs/party_allies.h"
#include "prefabs/stun_effects.h"

namespace vrpg {
namespace {

GameObject& Child(GameObject& parent, const std::string& name, Vector3 local) {
    GameObject* o = NewObject(name, &parent.transform());
    o->transform().SetLocalPosition(local);
    return *o;
}

}  // namespace

GameObject& BuildStageParty(Vector3 at, bool withAllies) {
    GameObject* root = NewObject("PlayerAllRoot");
    root->transform().SetPosition(at);
    // The hero has a zero offset and so stands exactly at the root's position.
    GameObject& hero = Child(*root, "Player", {});
    static const Prefab number = DamageNumberPrefab(true);
    BuildBattleHero(hero, number);
    BuildStunBodies(hero);
    // The stage set-up switches the agent on once the party stands at its spawn point.
    hero.GetComponent<NavMeshAgent>()->SetEnabled(false);
    hero.AddComponent<CapsuleCollider>();
    // These named points are children of the hero and move with it; a party placed at (10, 0, 5)
    // has its speech point at (10, 2.6, 5).
    Child(hero, "SpeechPosition", {0, 2.6f, 0});
    Child(hero, "BipRoot", {0, 1, 0}).SetTag(kBipRootTag);
    Child(hero, "Bottle_Point", {0, 1.5f, 0.5f});  // where the attack potion leaves the hand
    if (withAllies) {
        BuildFollowPoints(*root, hero);
        BuildStageDog(*root);
    }
    return *root;
}

void FillStageHeroModels(Equipment_Manager& equipment) {
    FillHeroModels(equipment);
    static const Prefab body = MakePrefab(kPlayerMeshName, BuildBattleHeroBody);
    // This comes after FillHeroModels because it overwrites the players list: every outfit slot
    // gets the same battle body template.
    equipment.players.assign(static_cast<size_t>(kOutfitCount), body);
}

}  // namespace vrpg
