// The NPC ally's two shots, ready for the NPC that fires them: the straight shot's one victim
// within 0.3 and its damage from the hero's level and outfit, the lobbed shot's hit on the way
// (hanging where it hit), its landing at height 0, and a hit near the ground showing no ground
// effect since the hit is tested before the landing.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "skills/projectiles/bullet_npc_parabola.h"
#include "skills/projectiles/bullet_npc_straight.h"
#include "tests/combat/party_stage.h"

namespace vrpg {
namespace {

using testing::PartyStage;

GameObject& Child(GameObject& parent, const char* name, bool active = true) {
    GameObject* o = NewObject(name, &parent.transform());
    o->SetActive(active);
    return *o;
}

Prefab StraightShot() {
    static const Prefab p = MakePrefab("NpcArrow", [](GameObject& root) {
        auto& shot = root.AddComponent<Bullet_NPCStraight>();
        shot.speed = 10;
        shot.stayTime = 1;
        shot.bulletMesh = &Child(root, "Body");
        shot.hitFx = &Child(root, "HitFx", false);
        shot.missFx = &Child(root, "MissFx", false);
    });
    return p;
}

Prefab LobbedShot() {
    static const Prefab p = MakePrefab("NpcLob", [](GameObject& root) {
        GameObject& start = Child(root, "StartPoint");
        GameObject& dest = Child(root, "DestPoint");
        GameObject& body = Child(root, "Shot");
        auto& shot = body.AddComponent<Bullet_NPCParabola>();
        shot.arc.speed = 1;
        shot.startPoint = &start;
        shot.destPoint = &dest;
        shot.bulletMesh = &Child(body, "Body");
        shot.hitFx = &Child(body, "HitFx", false);
        shot.groundFx = &Child(body, "GroundFx", false);
    });
    return p;
}

struct NpcStage : PartyStage {
    EnemyDieResult& Tough(Vector3 at) {
        EnemyDieResult& foe = Dummy(at);
        engine.Step();
        foe.currentHp = foe.maxHp = 100000;
        return foe;
    }
    GameObject* Point(Vector3 at) {
        GameObject* p = NewObject("Point");
        p->transform().SetPosition(at);
        return p;
    }
    Bullet_NPCParabola* Lob(Vector3 from, Vector3 to) {
        GameObject* made = Instantiate(LobbedShot(), from, Quaternion::identity());
        auto* shot = made->GetComponentInChildren<Bullet_NPCParabola>();
        shot->StartPos = Point(from);
        shot->DestPos = Point(to);
        return shot;
    }
};

int Dealt(EnemyDieResult& foe) { return foe.maxHp - foe.currentHp; }

TEST(NpcShots, TheStraightShotHitsOnlyTheFirstEnemyWithinItsReachByTheNpcDamage) {
    // Hero level 10: base attack 19, so the random part lies in [1.9, 3] and the damage is
    // int(r) + 9, or 19 + int(r) in the NPC's outfit.
    struct Case {
        int outfit, low, high;
    } cases[] = {{0, 10, 12}, {4, 20, 22}};
    for (const Case& c : cases) {
        NpcStage s;
        s.pdata->smithy_SelectArmor = c.outfit;
        EnemyDieResult& first = s.Tough({20, 0, 25});
        EnemyDieResult& second = s.Tough({20.2f, 0, 25});
        first.isAttack = true;
        auto* shot = Instantiate(StraightShot(), {20, 0, 20}, Quaternion::identity())
                         ->GetComponent<Bullet_NPCStraight>();
        ASSERT_TRUE(s.RunUntil([&] { return shot->isStop; }, 1));
        EXPECT_LT(shot->distance, 0.3f);
        EXPECT_GE(Dealt(first), c.low);
        EXPECT_LE(Dealt(first), c.high);
        EXPECT_FALSE(first.isHit) << "an attacking enemy takes no reaction";
        EXPECT_EQ(Dealt(second), 0);
    }
}

TEST(NpcShots, TheLobHitsTheFirstEnemyOnItsWayAndHangsThere) {
    NpcStage s;
    EnemyDieResult& foe = s.Tough({20, 0, 30});
    auto* shot = s.Lob({20, 1, 20}, {20, 0, 40});
    Ref<GameObject> root = &shot->transform().root().gameObject();
    // The enemy stands in the arc's way on the ground: it is hit as the shot comes down past it
    // only if it comes within 1.0, so lift it onto the arc once the shot is near.
    ASSERT_TRUE(s.RunUntil([&] { return shot->transform().position().z > 29.5f; }, 5));
    foe.transform().root().SetPosition(shot->transform().position());
    s.engine.Step();
    EXPECT_TRUE(shot->isCheck);
    EXPECT_TRUE(shot->hitFx->activeSelf());
    EXPECT_FALSE(shot->groundFx->activeSelf());
    EXPECT_GE(Dealt(foe), 10);
    const Vector3 hung = shot->transform().position();
    s.Run(1);
    EXPECT_EQ(shot->transform().position(), hung) << "speed 0 after a hit";
    s.Run(2.1f);
    EXPECT_FALSE(root);
}

TEST(NpcShots, AMissedLobLandsAtHeightZeroAndOneThatHitsNeverShowsTheGroundEffect) {
    {
        NpcStage s;
        auto* shot = s.Lob({20, 1, 20}, {20, 0, 30});
        Ref<GameObject> root = &shot->transform().root().gameObject();
        ASSERT_TRUE(s.RunUntil([&] { return shot->isHit; }, 5));
        EXPECT_LE(shot->transform().position().y, 0);
        EXPECT_TRUE(shot->groundFx->activeSelf());
        EXPECT_FALSE(shot->hitFx->activeSelf());
        s.Run(2.9f);
        EXPECT_TRUE(root);
        s.Run(0.2f);
        EXPECT_FALSE(root);
    }
    {
        NpcStage s;
        auto* shot = s.Lob({20, 1, 20}, {20, 0, 30});
        EnemyDieResult& foe = s.Tough({60, 0, 60});
        // Run until the frame before the landing, then put the enemy where the shot is.
        ASSERT_TRUE(s.RunUntil([&] { return shot->transform().position().y < 3; }, 5));
        for (int frame = 0; frame < 300 && !shot->isHit; ++frame) {
            const Vector3 at = shot->transform().position();
            foe.transform().root().SetPosition({at.x, 0, at.z});
            s.engine.Step();
        }
        EXPECT_TRUE(shot->isCheck);
        EXPECT_TRUE(shot->hitFx->activeSelf());
        EXPECT_FALSE(shot->groundFx->activeSelf()) << "the hit is tested first";
        EXPECT_GT(Dealt(foe), 0);
    }
}

}  // namespace
}  // namespace vrpg
