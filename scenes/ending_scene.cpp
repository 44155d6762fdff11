/*
 * Builds the credits scene: a text card with its animation, a hidden fade cover, a fixed camera,
 * the hero with a dog, and layers of scenery. Most of it is then wired into an EndingManager on
 * the hero, so the card, the fade image and the dog are created before it. Speeds are given to the
 * scenery layers and the trees.
 */
#include "scenes/ending_scene.h"

#include "core/equipment/equipment_manager.h"
#include "core/scene/move_tree.h"
#include "core/state/data_manager.h"
#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "prefabs/hero_models.h"
#include "prefabs/ui_kit.h"
#include "scenes/battle_scene_parts.h"
#include "stages/story/ending_manager.h"

namespace vrpg {
namespace {

AnimatorControllerRef DogController() {
    // Built on the first call and shared by later ones. Its one state loops without transitions,
    // so a change of `state` leaves the clip as it is.
    static const AnimatorControllerRef controller = [] {
        auto c = std::make_shared<AnimatorController>();
        c->name = "ending dog";
        c->AddParameter("state", AnimatorParameterType::Int);
        c->AddLayer("Base", "Idle").AddState("Idle", MakeClip("Idle", 1.0f, AnimationWrapMode::Loop));
        return AnimatorControllerRef(c);
    }();
    return controller;
}

Prefab PassingTree(const char* name, float speed) {
    // `speed` is captured by value, so the recipe stays valid when it runs after this call has
    // returned.
    return MakePrefab(name, [speed](GameObject& root) {
        root.AddComponent<MoveTree>().speed = speed;
        auto& box = root.AddComponent<BoxCollider>();
        // A trigger reports contact without blocking, so trees can pass the hero's solid box.
        box.isTrigger = true;
        box.size = {1, 3, 1};
    });
}

GameObject& Layer(const char* name, Vector3 at) {
    GameObject* o = NewObject(name);
    o->transform().SetPosition(at);
    return *o;
}

}  // namespace

void BuildEndingScene() {
    BuildStateObject(*NewObject("DataManager"));
    GameObject& ui = UiRoot("UIManager");
    ui.SetTag("UIManager");
    FillHeroModels(ui.AddComponent<Equipment_Manager>());
    Text& card = UiLabel(ui, "CriditText", "", {640, 420}, {900, 400});
    card.alignment = TextAnchor::MiddleCenter;
    auto& cardAni = card.gameObject().AddComponent<Animation>();
    // The card's clip waits until it is played through the Animation handed over as cAni.
    cardAni.playAutomatically = false;
    cardAni.AddClip(MakeClip(EndingManager::kCardClip, 4.0f));
    GameObject& fade = UiCover(ui, "FadeImage");
    fade.SetActive(false);

    GameObject* camera = NewObject("Main Camera");
    camera->SetTag("MainCamera");
    camera->transform().SetPosition({0, 4, -8});
    camera->AddComponent<Camera>();
    BuildSoundManager("Ending");

    GameObject* hero = NewObject("EndingHero");
    hero->SetTag("Player");
    auto& hit = hero->AddComponent<BoxCollider>();
    hit.size = {1, 2, 1};
    GameObject* dog = NewObject("EndingDog");
    dog->transform().SetPosition({1.5f, 0, 0});
    auto& dogAni = dog->AddComponent<Animator>();
    dogAni.SetController(DogController());

    auto& ending = hero->AddComponent<EndingManager>();
    ending.cAni = &cardAni;
    ending.criditText = &card;
    ending.fadeImage = fade.GetComponent<Image>();
    ending.dogAni = &dogAni;
    // Farther layers get lower speeds, which gives depth: the one at z 60 has 0.5, an eighth of
    // the ground's 4. The passing trees also use 4, so they keep pace with the ground.
    ending.groundSpeed = 4;
    ending.mountain01Speed = 1;
    ending.mountain02Speed = 0.5f;
    ending.groundRoot = &Layer("Ground", {0, 0, 0});
    ending.mountain01Root = &Layer("Mountain01", {0, 0, 40});
    ending.mountain02Root = &Layer("Mountain02", {0, 0, 60});
    ending.tree = {PassingTree("PassingTreeA", 4), PassingTree("PassingTreeB", 4)};
    ending.treeSpawnPoint = {&Layer("TreeSpawnLeft", {-4, 0, 30}), &Layer("TreeSpawnRight", {4, 0, 30})};
    // Six cards, each a list holding one line.
    ending.creditNames = {{{"The village team"},
                           {"The village team"},
                           {"The village team"},
                           {"Free music of the public domain"},
                           {"The village team"},
                           {"Every player of the village"}}};
}

}  // namespace vrpg
