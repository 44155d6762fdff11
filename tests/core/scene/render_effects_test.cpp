/*
 * Drives scene components with hand-made engine steps and checks the state they leave on
 * renderers, materials, the application and transforms. Each test builds its own Engine, so time
 * starts afresh and no objects are shared between tests. The usual path is to create objects, add
 * the component under test, step, and then read the result. Steps matter because work done at a
 * component's start or in its frame update, and the removal of destroyed objects, shows up after
 * the engine has advanced.
 */
#include <gtest/gtest.h>

#include "core/scene/animation_sprite_sheet.h"
#include "core/scene/auto_destroy_materials.h"
#include "core/scene/fps_check.h"
#include "core/scene/move_tree.h"
#include "core/scene/particle_order_change.h"
#include "engine/app/application.h"
#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"

namespace vrpg {
namespace {

TEST(AnimationSpriteSheet, ShowsTheCellOfTheRunningTime) {
    Engine engine;
    auto shared = Material::Create("water_sheet");
    GameObject* o = engine.NewObject("Splash");
    auto& r = o->AddComponent<MeshRenderer>();
    r.SetSharedMaterial(shared);
    o->AddComponent<AnimationSpriteSheet>();  // 4 x 2, 6 cells, 24 per second
    // The steps add up, so the rows look at 0.2, 0.25 and 0.35 s. The cell is the whole part of
    // time * 24, modulo 6: 0.2 * 24 = 4.8 gives cell 4. Texture offsets count from the bottom
    // while rows count from the top, so row 0 has y 0.5 and row 1 has y 0.
    const struct {
        float step;
        Vector2 offset;
    } frames[] = {
        {0.2f, {0, 0}},        // cell 4: column 0, row 1
        {0.05f, {0, 0.5f}},    // 0.25 s: cell 0 again
        {0.1f, {0.5f, 0.5f}},  // 0.35 s: cell 8 % 6 = 2
    };
    for (auto f : frames) {
        engine.Step(f.step);
        Vector2 scale = r.material()->GetTextureScale("_MainTex");
        Vector2 offset = r.material()->GetTextureOffset("_MainTex");
        EXPECT_FLOAT_EQ(scale.x, 0.25f);
        EXPECT_FLOAT_EQ(scale.y, 0.5f);
        EXPECT_FLOAT_EQ(offset.x, f.offset.x) << engine.time();
        EXPECT_FLOAT_EQ(offset.y, f.offset.y) << engine.time();
    }
    EXPECT_EQ(shared->GetTextureOffset("_MainTex"), Vector2(0, 0));  // only its own copy moves
}

TEST(FPS_Check, CapsTheRateWithoutVSyncAndSmoothsTheFrameTime) {
    Engine engine({0.05f, 1});
    engine.NewObject("FPS")->AddComponent<FPS_Check>();
    Application& app = engine.Service<Application>();
    // Read before the first step, so the settings must be in place as soon as the component has
    // been added.
    EXPECT_EQ(app.vSyncCount(), 0);
    EXPECT_EQ(app.targetFrameRate(), 30);
    engine.Step();
    engine.Step();
    auto* fps = engine.FindObjectOfType<FPS_Check>();
    // Each frame moves the average a tenth of the way towards the frame's time: 0 goes to 0.005,
    // then to 0.0095.
    EXPECT_NEAR(fps->deltaTime, 0.005f + (0.05f - 0.005f) * 0.1f, 1e-6f);
}

TEST(AutoDestroyMaterials, EveryRendererAndParticleObjectBelowDropsItsOwnCopiesWhenItGoes) {
    Engine engine;
    auto shared = Material::Create("fx");
    GameObject* root = engine.NewObject("Explosion");
    GameObject* flash = engine.NewObject("Flash", &root->transform());
    // Sits under Flash rather than the root, so a spread that reached direct children alone would
    // miss it.
    GameObject* sparks = engine.NewObject("Sparks", &flash->transform());
    GameObject* smoke = engine.NewObject("Smoke", &root->transform());
    GameObject* plain = engine.NewObject("Pivot", &root->transform());
    auto& flashRenderer = flash->AddComponent<MeshRenderer>();
    flashRenderer.SetSharedMaterial(shared);
    sparks->AddComponent<ParticleSystemRenderer>().SetSharedMaterial(shared);
    smoke->AddComponent<ParticleSystem>();
    root->AddComponent<AutoDestroyMaterials>();
    engine.Step();
    for (GameObject* o : {flash, sparks, smoke}) {
        auto* helper = o->GetComponent<AutoDestroyMaterials>();
        ASSERT_NE(helper, nullptr) << o->name();
        // A false IsRoot marks an added helper, which must not spread helpers of its own.
        EXPECT_FALSE(helper->IsRoot);
    }
    EXPECT_EQ(plain->GetComponent<AutoDestroyMaterials>(), nullptr);
    engine.Step();  // the helpers start, and spread nothing further
    EXPECT_EQ(flash->GetComponents<AutoDestroyMaterials>().size(), 1u);

    // Asking for material() gives this renderer its own copy, so the red must not reach the shared
    // material.
    flashRenderer.material()->color = Color(1, 0, 0, 1);
    // The destruction is carried out during the following step, which is why the checks wait for
    // it.
    Destroy(flash->GetComponent<AutoDestroyMaterials>());
    engine.Step();
    EXPECT_EQ(flashRenderer.sharedMaterial(), nullptr);  // its copy is gone at once
    EXPECT_EQ(shared->color, Color::white());
}

TEST(ParticleOrderChange, DrawsItselfAndItsDirectChildrenAtOrderTen) {
    Engine engine;
    GameObject* root = engine.NewObject("Aura");
    auto& own = root->AddComponent<ParticleSystemRenderer>();
    auto& child = engine.NewObject("Ring", &root->transform())->AddComponent<MeshRenderer>();
    auto& grandchild = engine.NewObject("Dust", &child.transform())->AddComponent<MeshRenderer>();
    root->AddComponent<ParticleOrderChange>();
    engine.Step();
    EXPECT_EQ(own.sortingOrder, 10);
    EXPECT_EQ(child.sortingOrder, 10);
    EXPECT_EQ(grandchild.sortingOrder, 0);
}

TEST(MoveTree, DriftsAlongItsOwnBackAndIsGoneWhenTheHeroTouchesIt) {
    Engine engine({0.1f, 1});
    GameObject* log = engine.NewObject("Log");
    log->transform().SetEulerAngles({0, 90, 0});  // its -z is world -x
    log->transform().SetPosition({10, 0, 0});
    auto& box = log->AddComponent<BoxCollider>();
    box.isTrigger = true;
    log->AddComponent<MoveTree>().speed = 2;
    GameObject* hero = engine.NewObject("Hero");
    hero->SetTag("Player");
    hero->transform().SetPosition({0, 0, 0});
    hero->AddComponent<SphereCollider>();
    // Reads false once the object is destroyed. The raw log pointer must not be used after that.
    Ref<GameObject> ref(log);
    engine.RunSeconds(1);
    EXPECT_NEAR(log->transform().position().x, 8, 1e-3f);
    EXPECT_NEAR(log->transform().position().z, 0, 1e-3f);
    // At 2 units per second the log would reach the hero's position after 5 s in all, so the touch
    // comes before this run ends.
    engine.RunSeconds(4);
    EXPECT_FALSE(ref);
}

}  // namespace
}  // namespace vrpg
