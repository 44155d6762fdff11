/*
 * Makes the templates for the hero's bodies, weapons and shields and puts them into lists owned by
 * the caller. A list index is the outfit or grade, and the same index is in the template's name.
 * Bodies carry the shared animator controller and the hand and arm points, while weapon and shield
 * models are bare named objects.
 */
#include "prefabs/hero_models.h"

#include <cstdio>
#include <memory>
#include <string>

#include "core/equipment/equipment_manager.h"
#include "core/equipment/find_weapon_position.h"
#include "engine/animation/animator.h"
#include "engine/core/engine.h"

namespace vrpg {

namespace {
// Pads to two digits: Numbered("Sword", 3) gives "Sword03". The result must fit 39 characters, or
// snprintf cuts it short.
std::string Numbered(const char* stem, int index) {
    char name[40];
    std::snprintf(name, sizeof name, "%s%02d", stem, index);
    return name;
}

// One controller serves all the outfits, built on the first call.
AnimatorControllerRef HeroController() {
    static const AnimatorControllerRef controller = [] {
        auto c = std::make_shared<AnimatorController>();
        c->name = "hero";
        // Starts true, so a new hero rests in Idle.
        c->AddParameter("isIdle", AnimatorParameterType::Bool, 1);
        c->AddParameter("isRun", AnimatorParameterType::Bool);
        auto& base = c->AddLayer("Base", "Idle");
        base.AddState("Idle", MakeClip("Idle", 1.0f, AnimationWrapMode::Loop));
        base.AddState("Run", MakeClip("Run", 0.6f, AnimationWrapMode::Loop));
        base.AddTransition("Idle", "Run", {{"isRun", AnimatorConditionMode::IfTrue}});
        // Run ends when isIdle is set, not when isRun is cleared. Whoever drives the hero must
        // switch the two together; with both true the states would keep swapping.
        base.AddTransition("Run", "Idle", {{"isIdle", AnimatorConditionMode::IfTrue}});
        // The ending's walk.
        c->AddParameter("isWalk", AnimatorParameterType::Bool);
        base.AddState("Walk", MakeClip("Walk", 1.0f, AnimationWrapMode::Loop));
        // Walk is entered from Idle, and no transition here leads out of it.
        base.AddTransition("Idle", "Walk", {{"isWalk", AnimatorConditionMode::IfTrue}});
        return AnimatorControllerRef(c);
    }();
    return controller;
}

Prefab Body(int outfit) {
    return MakePrefab(Numbered("Outfit", outfit), [](GameObject& root) {
        root.AddComponent<Animator>().SetController(HeroController());
        GameObject* hand = NewObject("WeaponPoint", &root.transform());
        hand->transform().SetLocalPosition({0.45f, 1.0f, 0.1f});
        GameObject* arm = NewObject("ShieldPoint", &root.transform());
        arm->transform().SetLocalPosition({-0.45f, 1.0f, 0.1f});
        auto& marker = root.AddComponent<FindWeaponPosition>();
        marker.weaponPosition = hand;
        marker.shieldPosition = arm;
    });
}

Prefab Model(std::string name) {
    return MakePrefab(std::move(name), [](GameObject&) {});
}
}  // namespace

// Lists are cleared before filling, so a repeated call replaces the models instead of doubling
// them.
void FillHeroModelLists(const HeroModelLists& m) {
    m.bodies.clear();
    for (int i = 0; i < kOutfitCount; ++i) m.bodies.push_back(Body(i));
    m.swords.clear();
    m.axes.clear();
    m.maces.clear();
    for (int i = 0; i < kWeaponGrades; ++i) {
        m.swords.push_back(Model(Numbered("Sword", i)));
        m.axes.push_back(Model(Numbered("Axe", i)));
        m.maces.push_back(Model(Numbered("Mace", i)));
    }
    m.shields.clear();
    for (int i = 0; i < kShieldGrades; ++i) m.shields.push_back(Model(Numbered("Shield", i)));
    // Order matters: weapon first, shield second.
    m.baseWeapon = {Model("StartingSword"), Model("StartingShield")};
}

void FillHeroModels(Equipment_Manager& m) {
    // The members are references, bound by position, so the mounter's own lists are filled. All
    // six have the same type, so a swapped pair would still compile.
    FillHeroModelLists({m.players, m.baseWeapon, m.swords, m.axes, m.maces, m.shields});
}

}  // namespace vrpg
