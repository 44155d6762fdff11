// Floating damage numbers: the hop from the fighter's damage point to a spot around it, a
// fighter that moves or is removed, and the template's palette.
#include "skills/hud/damage_text_process.h"

#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "tests/combat/battle_stage.h"

namespace vrpg {
namespace {

using testing::BattleStage;

// The damage point is a child of the fighter, two units up, so moving or destroying the fighter
// takes the point with it.
struct NumberStage : BattleStage {
    GameObject* fighter = nullptr;
    GameObject* point = nullptr;
    NumberStage() {
        fighter = NewObject("Fighter");
        point = NewObject("DamageTextPoint", &fighter->transform());
        point->transform().SetLocalPosition({0, 2, 0});
    }
    // With critical left out the text comes out in the plain enemy colour, as the first test
    // shows.
    DamageTextProcess& Spawn(int damage, std::optional<bool> critical = std::nullopt) {
        return *DamageTextProcess::Spawn(damageNumber, point, critical, damage);
    }
};

TEST(DamageNumber, HopsToASpotAroundTheFighterAndRests) {
    NumberStage s;
    DamageTextProcess& a = s.Spawn(12);
    DamageTextProcess& b = s.Spawn(7, true);
    EXPECT_EQ(a.tMesh->text, "<color=#E25047>12</color>");
    EXPECT_EQ(b.tMesh->text, "<color=#FA6501><size=40>CRITICAL </size>7</color>");
    // No frame has run yet, so the number still sits on the damage point.
    EXPECT_EQ(a.transform().position(), Vector3(0, 2, 0));
    s.engine.Step();
    // The spots are compared only after a step, when both numbers have begun their hop.
    EXPECT_NE(a.DestPos, b.DestPos) << "each number draws its own spot";
    for (DamageTextProcess* n : {&a, &b}) {
        // The spot keeps the height of the point and varies only sideways, up to 4.5 away.
        EXPECT_FLOAT_EQ(n->DestPos.y, 2);
        EXPECT_LE(Vector3::Distance(n->DestPos, {0, 2, 0}), 4.5f + 1e-4f);
    }
    // The wait stays under two seconds because the number removes itself soon after that.
    ASSERT_TRUE(s.RunUntil([&] { return a.arc.isStop; }, 1.9f));
    Vector3 rest = a.transform().position();
    // The hop ends on a whole frame, so the resting place may be a little off the drawn spot.
    EXPECT_NEAR(rest.x, a.DestPos.x, 0.5f);
    EXPECT_NEAR(rest.z, a.DestPos.z, 0.5f);
    s.engine.Step();
    EXPECT_EQ(a.transform().position(), rest);
}

TEST(DamageNumber, TravelsWithAMovingFighterAndFreezesWhenItIsGone) {
    NumberStage s;
    DamageTextProcess& n = s.Spawn(3);
    Ref<DamageTextProcess> number = &n;
    s.engine.Step();
    Vector3 before = n.transform().position();
    s.fighter->transform().SetPosition({10, 0, 0});
    s.engine.Step();
    // The fighter jumped by 10. Asking for more than 9 leaves room for the small part of the hop
    // made in the same frame.
    EXPECT_GT(n.transform().position().x - before.x, 9);
    Destroy(s.fighter);
    s.engine.Step();
    Vector3 frozen = n.transform().position();
    s.engine.Step();
    // Shows that the number outlives its fighter, and guards the use of the plain reference below.
    ASSERT_TRUE(number);
    EXPECT_EQ(n.transform().position(), frozen);
}

TEST(DamageNumber, PartyPaletteAndSelfRemoval) {
    NumberStage s;
    DamageTextProcess& n = s.Spawn(0);
    // The flags are changed by hand, so the text must be drawn again to pick up the party's colour
    // and the critical label.
    n.isPlayer = true;
    n.isCritical = true;
    n.DrawDamageText(40);
    EXPECT_EQ(n.tMesh->text, "<color=#FFFFFF><size=40>CRITICAL </size>40</color>");
    Ref<DamageTextProcess> number = &n;
    s.Run(2.1f);
    EXPECT_FALSE(number) << "the template removes itself";
}

}  // namespace
}  // namespace vrpg
