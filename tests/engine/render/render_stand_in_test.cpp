// What the render stand-ins let a test observe: visibility, material copies and swaps,
// particle playback, line points and the main camera.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"

namespace vrpg {
namespace {

TEST(Renderer, VisibleWhileEnabledOnAnActiveObject) {
    Engine engine;
    GameObject* parent = engine.NewObject("parent");
    GameObject* body = engine.NewObject("body", &parent->transform());
    auto& r = body->AddComponent<MeshRenderer>();
    EXPECT_TRUE(r.isVisible());
    r.SetEnabled(false);
    EXPECT_FALSE(r.isVisible());
    r.SetEnabled(true);
    // Only the parent is switched off. The body's own flag stays on, so the answer has to take the
    // objects above it into account.
    parent->SetActive(false);
    EXPECT_FALSE(r.isVisible());
    parent->SetActive(true);
    EXPECT_TRUE(r.isVisible());
    engine.Destroy(body);
    // The reference is read after Destroy and before any step, so Destroy has to hide the renderer
    // at once yet leave the component readable.
    EXPECT_FALSE(r.isVisible());
}

TEST(Renderer, OwnMaterialCopyLeavesTheSharedOneAloneUntilASwap) {
    Engine engine;
    auto normal = Material::Create("House");
    auto seeThrough = Material::Create("HouseFade", {1, 1, 1, 0.3f});
    auto& a = engine.NewObject("a")->AddComponent<MeshRenderer>();
    auto& b = engine.NewObject("b")->AddComponent<SkinnedMeshRenderer>();
    a.SetSharedMaterial(normal);
    b.SetSharedMaterial(normal);

    // The first call clones the shared material for this renderer alone. Edits through the
    // returned pointer therefore reach neither the shared material nor the other renderer that
    // uses it.
    Material* own = a.material();
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(a.material(), own);  // made once
    EXPECT_EQ(own->name, "House (Instance)");
    own->mainTextureOffset = {0.25f, 0.5f};
    EXPECT_EQ(normal->mainTextureOffset, (Vector2{0, 0}));
    EXPECT_EQ(b.sharedMaterial(), normal);

    // A swap of shared materials drops the copy; the next material() copies the new one.
    a.SetSharedMaterial(seeThrough);
    EXPECT_EQ(a.sharedMaterial(), seeThrough);
    EXPECT_EQ(a.material()->name, "HouseFade (Instance)");
    // One, not two: the swap already dropped the copy of House, so only the HouseFade copy is
    // left. Destroying it leaves the renderer with no material, and the second call has nothing to
    // count.
    EXPECT_EQ(a.DestroyMaterialInstances(), 1);
    EXPECT_EQ(a.sharedMaterial(), nullptr);
    EXPECT_EQ(a.DestroyMaterialInstances(), 0);

    // Texture placement by property name: "_MainTex" is the main texture.
    normal->SetTextureOffset("_MainTex", {0.5f, 0});
    // Other property names keep their own placement, so scaling the detail texture leaves the main
    // scale at (1, 1).
    normal->SetTextureScale("_DetailTex", {2, 2});
    EXPECT_EQ(normal->mainTextureOffset, (Vector2{0.5f, 0}));
    EXPECT_EQ(normal->GetTextureScale("_DetailTex"), (Vector2{2, 2}));
    EXPECT_EQ(normal->mainTextureScale, (Vector2{1, 1}));

    // With no shared material there is nothing to copy, so material() gives null and a caller has
    // to check for it.
    auto& empty = engine.NewObject("empty")->AddComponent<MeshRenderer>();
    EXPECT_EQ(empty.material(), nullptr);
}

TEST(ParticleSystem, PlaysOnActivationAndStopsWithItsObjectOrAfterItsTime) {
    Engine engine;
    GameObject* fx = engine.NewObject("fx");
    // The object is made inactive before the component is added, so play on awake waits for the
    // activation below and the fields can be set first.
    fx->SetActive(false);
    auto& burst = fx->AddComponent<ParticleSystem>();
    burst.loop = false;
    // Without looping, emission ends at 1 s and the last particles are gone by 1.5 s. The checks
    // fall at 0.5 s, at 1.1 s (emission over, still playing) and at 1.6 s (finished).
    burst.duration = 1;
    burst.startLifetime = 0.5f;
    GameObject* sparks = engine.NewObject("sparks", &fx->transform());
    auto& child = sparks->AddComponent<ParticleSystem>();
    child.playOnAwake = false;
    EXPECT_FALSE(burst.isPlaying());

    fx->SetActive(true);
    EXPECT_TRUE(burst.isPlaying());
    EXPECT_FALSE(child.isPlaying());
    engine.RunSeconds(0.5f);
    burst.Play(false);  // already playing: not restarted
    EXPECT_NEAR(burst.time(), 0.5f, 1e-4f);
    engine.RunSeconds(0.6f);
    EXPECT_FALSE(burst.isEmitting());  // past its duration, particles still alive
    EXPECT_TRUE(burst.isPlaying());
    engine.RunSeconds(0.5f);
    EXPECT_FALSE(burst.isPlaying());

    // The child has playOnAwake off, so this call, which includes children by default, is what
    // starts it.
    burst.Play();  // with children
    EXPECT_TRUE(burst.isPlaying());
    EXPECT_TRUE(child.isPlaying());
    child.emission.enabled = false;
    EXPECT_FALSE(child.isEmitting());
    fx->SetActive(false);
    EXPECT_FALSE(burst.isPlaying());
    EXPECT_FALSE(child.isPlaying());
    burst.Play();  // an inactive object does not play
    EXPECT_FALSE(burst.isPlaying());
}

TEST(LineRenderer, PointsOutsideTheLineAreRefusedWithALogLine) {
    Engine engine;
    LogCapture log;
    auto& line = engine.NewObject("line")->AddComponent<LineRenderer>();
    EXPECT_EQ(line.positionCount(), 2);
    line.SetPosition(1, {0, 0, 5});
    // Valid indexes run from 0 to positionCount() - 1. With two points, 2 is one past the end and
    // -1 is before the start; both calls leave the points unchanged.
    line.SetPosition(2, {9, 9, 9});
    line.SetPosition(-1, {9, 9, 9});
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_EQ(line.positions(), (std::vector<Vector3>{{0, 0, 0}, {0, 0, 5}}));
    // Only index 0 remains, so index 1 now reads as a zero vector and not as the (0, 0, 5) stored
    // earlier.
    line.SetPositionCount(1);
    EXPECT_EQ(line.GetPosition(1), Vector3{});
    EXPECT_TRUE(line.isVisible());
}

TEST(Camera, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    Engine engine;
    EXPECT_EQ(Camera::main(), nullptr);
    GameObject* untagged = engine.NewObject("side");
    untagged->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), nullptr);
    GameObject* first = engine.NewObject("village cam");
    first->SetTag("MainCamera");
    auto& a = first->AddComponent<Camera>();
    GameObject* second = engine.NewObject("race cam");
    second->SetTag("MainCamera");
    auto& b = second->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), &a);
    first->SetActive(false);
    EXPECT_EQ(Camera::main(), &b);
    first->SetActive(true);
    EXPECT_EQ(Camera::main(), &a);  // creation order, not enable order
    a.SetEnabled(false);
    EXPECT_EQ(Camera::main(), &b);
    // With the first camera disabled and the side camera untagged, no candidate is left. The
    // result must be null straight after Destroy and stay null once a step has run.
    engine.Destroy(second);
    EXPECT_EQ(Camera::main(), nullptr);
    engine.Step();
    EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
}  // namespace vrpg
