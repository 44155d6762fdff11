#pragma once
// A crowd of colliders of every kind, some of them triggers, scattered over a 40 x 40 field
// from the engine's seeded stream, and what a test of every pair of them finds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"

namespace vrpg::testing {

struct Crowd {
    Engine engine{EngineConfig{1.0f / 60.0f, 17}};
    std::vector<Collider*> colliders;

    Collider& Add(int i) {
        RandomStream& rnd = engine.random();
        GameObject* o = engine.NewObject("c" + std::to_string(i));
        o->transform().SetLocalPosition(
            {rnd.Range(-20.0f, 20.0f), rnd.Range(-1.0f, 1.0f), rnd.Range(-20.0f, 20.0f)});
        o->transform().SetLocalRotation(Quaternion::Euler(0, rnd.Range(0.0f, 360.0f), 0));
        Collider* c;
        switch (i % 3) {
            case 0:
                c = &o->AddComponent<BoxCollider>();
                break;
            case 1:
                c = &o->AddComponent<SphereCollider>();
                break;
            default:
                c = &o->AddComponent<CapsuleCollider>();
                break;
        }
        c->isTrigger = i % 4 == 0;
        return *c;
    }

    // Every pair of live colliders on different objects, one of them a trigger, whose shapes
    // overlap: what the physics phase must have found.
    void ExpectContactsAsEveryPairTested(const std::string& when) {
        PhysicsWorld& world = engine.Service<PhysicsWorld>();
        int expected = 0;
        for (size_t a = 0; a < colliders.size(); ++a)
            for (size_t b = a + 1; b < colliders.size(); ++b) {
                Collider *ca = colliders[a], *cb = colliders[b];
                bool live = ca->isActiveAndEnabled() && cb->isActiveAndEnabled();
                bool want = live && (ca->isTrigger || cb->isTrigger) &&
                            &ca->gameObject() != &cb->gameObject() && CollidersOverlap(*ca, *cb);
                expected += want;
                ASSERT_EQ(world.InContact(*ca, *cb), want)
                    << when << ": " << ca->name() << " and " << cb->name();
            }
        EXPECT_EQ(world.contactCount(), expected) << when;
    }

    // Ways a member changes: a walk of up to `step` on the ground, a new size, and being
    // destroyed for a newcomer (numbered `next`) to take its place.
    void Walk(Transform& t, float step) {
        RandomStream& rnd = engine.random();
        t.SetLocalPosition(t.localPosition() + Vector3(rnd.Range(-step, step), 0, rnd.Range(-step, step)));
    }
    void Grow(Transform& t) { t.SetLocalScale(Vector3::one() * engine.random().Range(0.5f, 3.0f)); }
    void Replace(size_t k, int& next) {
        engine.Destroy(&colliders[k]->gameObject());
        colliders[k] = &Add(next++);
    }
};

}  // namespace vrpg::testing
