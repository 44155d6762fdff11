// The rival magicmon's skill objects and the rival's bottle: they hit the party's fighters
// (never an enemy), through the party's health record, with the rival's numbers, and mark a
// raised guard and the knock-back source as each kind asks.
#include <gtest/gtest.h>

#include "combat/party/battle_golem.h"
#include "combat/party/battle_player.h"
#include "engine/core/engine.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "prefabs/ally_skills.h"
#include "skills/magicmon/magicmon_continuity.h"
#include "skills/magicmon/magicmon_nome_move.h"
#include "skills/magicmon/magicmon_parabola.h"
#include "skills/magicmon/magicmon_skill.h"
#include "skills/magicmon/magicmon_straight.h"
#include "skills/potions/bullet_posion_bottle.h"
#include "tests/stages/rival/rival_stage.h"

namespace vrpg {
namespace {

using testing::RivalStage;

// The local player's first magicmon at level 1 (factors 0.5 .. 1). The hero is level 10
// (base attack 19: rolls 28 .. 38); the rival is level 20 (base attack 29: rolls 43 .. 58).
constexpr int kRivalLow = 43, kRivalHigh = 58;

// The rival stands 40 away with its agent and its behaviour switched off, yet it stays in the
// scene as the source of the attack numbers and of the knock-back. A test that needs it to act has
// to enable it again.
struct RivalSkillStage : RivalStage {
    RivalSkillStage() {
        pdata->magicmon_Level[0] = 1;
        SpawnRival({0, 0, 40}, RivalStage::Plain(20));
        rival->agent->SetEnabled(false);
        rival->SetEnabled(false);  // it stands by: its own swings would blur the objects' damage
        // The hero's brain would take the guard-hit mark at once to play its guard reaction.
        hero->GetComponent<BattlePlayer>()->SetEnabled(false);
    }
    // An empty object at a given place, for fields that want an object and not a position.
    GameObject* Point(Vector3 at) {
        GameObject* p = NewObject("Point");
        p->transform().SetPosition(at);
        return p;
    }
    // Measured from full health, so it holds the sum of all hits since the stage began.
    int HeroLoss() const { return heroState->maxHp - heroState->currentHp; }
};

// The bounds fit the base attack plus 0.5 to 1 times itself: 29 x 1.5 = 43.5, cut to 43, up to 29
// x 2 = 58.
TEST(RivalSkillObjects, TheRivalsRollTakesTheRivalsLevelAndTheLocalFirstMagicmon) {
    RivalSkillStage s;
    s.pdata->magicmon_SelectNumber = 2;  // the party's own choice does not matter to the rival
    s.pdata->magicmon_Level[1] = 3;
    int low = 1000, high = 0;
    for (int i = 0; i < 400; ++i) {
        const int r = magicmon_skill::Roll(s.pdata, s.rival);
        low = std::min(low, r), high = std::max(high, r);
    }
    // The low end must turn up exactly, because a whole stretch of factors just above 0.5 is cut
    // to 43. The top is only a limit, since 58 needs a factor of 1.
    EXPECT_EQ(low, kRivalLow);
    EXPECT_LE(high, kRivalHigh);
}

TEST(RivalSkillObjects, EachObjectHitsThePartyThroughItsRecordAndMarksAsItsKindAsks) {
    enum class Kind { Lob, Contact, Fall, Blast };
    struct Case {
        const char* name;
        Kind kind;
        // A contact shot at 3 must take 3 x 43 = 129 to 3 x 58 = 174 HP from an unguarded hero.
        int multiplier;  // of the roll
        bool marks;      // guard-hit flags and the rival as the knock-back source
    } cases[] = {
        {"lob strike", Kind::Lob, 2, true},
        {"contact shot", Kind::Contact, 3, true},
        {"falling shot: the bare roll", Kind::Fall, 1, true},
        {"blast: the damage alone", Kind::Blast, 6, false},
    };
    for (bool guard : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (guard ? " guarded" : ""));
            RivalSkillStage s;
            const Vector3 hero = s.hero->transform().position();
            // An enemy is placed 0.3 beside the hero, where an object that also struck enemies
            // would be likely to reach it.
            EnemyDieResult& foe = s.Tough(hero + Vector3(0.3f, 0, 0));
            s.heroState->isShield = guard;
            GameObject* made = nullptr;
            switch (c.kind) {
                case Kind::Lob: {
                    made = Instantiate(RivalMagicmonSkillPrefab(1), hero + Vector3(0, 1, 6),
                                       Quaternion::identity());
                    // The search includes inactive children. Both ends of the flight are set
                    // before the next frame runs.
                    auto* lob = made->GetComponentInChildren<Magicmon_Parabola>(true);
                    lob->StartPos = s.Point(hero + Vector3(0, 1, 6));
                    lob->DestPos = s.hero;
                    break;
                }
                case Kind::Contact:  // the laser, fired at the hero from 4 ahead
                    made = Instantiate(RivalMagicmonSkillPrefab(4), hero + Vector3(0, 0, 4),
                                       Quaternion::Euler(0, 180, 0));
                    break;
                case Kind::Fall: {
                    made = NewObject("Fall");
                    made->transform().SetPosition(hero + Vector3(0, 1, 0));
                    // A pitch of 90 degrees turns forward straight down, so at speed 10 the shot
                    // needs about 0.1 s for the one unit to the hero's position.
                    made->transform().SetRotation(Quaternion::Euler(90, 0, 0));
                    auto& shot = made->AddComponent<Magicmon_Straight>();
                    shot.isPvp = shot.isGround = true;
                    // This 4 must not show in the damage: with isGround set, the table expects the
                    // roll times 1.
                    shot.damageValue = 4;
                    shot.speed = 10;
                    shot.stayTime = 2;
                    break;
                }
                case Kind::Blast: {
                    made = NewObject("Blast");
                    made->transform().SetPosition(hero);
                    auto& blast = made->AddComponent<Magicmon_NomeMove>();
                    blast.isPvp = true;
                    break;
                }
            }
            ASSERT_NE(made, nullptr);
            // The run stops on the first frame with a loss, so the marks and the amount are read
            // right after the first damage.
            ASSERT_TRUE(s.RunUntil([&] { return s.HeroLoss() > 0; }, 3));
            EXPECT_EQ(foe.maxHp - foe.currentHp, 0) << "enemies are never hit";
            EXPECT_EQ(s.heroState->isShieldHit, guard && c.marks);
            // The knock-back source is expected with or without a guard, whereas the guard-hit
            // flag needs a raised one. The blast leaves both untouched.
            EXPECT_EQ(s.heroState->hitShieldTarget.get(), c.marks ? &s.rival->gameObject() : nullptr);
            // Behind a guard the amount is left open; the run above has already shown that some HP
            // was lost.
            if (!guard) {
                EXPECT_GE(s.HeroLoss(), c.multiplier * kRivalLow);
                EXPECT_LE(s.HeroLoss(), c.multiplier * kRivalHigh);
            }
        }
    }
}

TEST(RivalSkillObjects, TheRivalsBarrageListsOnlyTheFirstPartyTagThatHasAnyone) {
    RivalSkillStage s;
    const Vector3 rival = s.rival->transform().position();
    s.hero->transform().SetPosition(rival + Vector3(0, 0, -8));
    s.engine.Step();
    BattleGolem* golem = s.SpawnGolem(1, 1);
    ASSERT_NE(golem, nullptr);
    // The golem is 2 from the rival and the hero 8, so a list made by distance would hold the
    // golem. The list must hold the hero alone.
    golem->transform().SetPosition(rival + Vector3(0, 0, -2));  // nearer, but not a hero
    GameObject* made = Instantiate(RivalMagicmonSkillPrefab(5), rival, Quaternion::identity());
    auto* spawner = made->GetComponent<Magicmon_Continuity>();
    ASSERT_TRUE(spawner->isPvp);
    s.engine.Step();
    ASSERT_EQ(spawner->enemiesPoint.size(), 1u);
    EXPECT_EQ(spawner->enemiesPoint[0].get(), s.hero);
    // On the rival's side this field holds the rival, not the hero.
    EXPECT_EQ(spawner->playerPoint.get(), &s.rival->gameObject());
}

TEST(RivalSkillObjects, TheRivalsBottleLandsOnTheHeroWithTheRivalsNumbers) {
    RivalSkillStage s;
    s.pdata->potion_AttackLevel[1] = 1;
    // The stage had switched the rival off, and it has to act to throw. Its agent stays disabled.
    s.rival->SetEnabled(true);
    s.rival->eResult->target = s.hero;
    s.rival->RadiusIni();
    s.rival->goAroundCount = 7;
    s.heroState->isShield = true;
    Bullet_PosionBottle* bottle = nullptr;
    // The condition also stores the bottle it finds and ends the run on that frame, so the start
    // and target are read before the bottle has landed.
    ASSERT_TRUE(s.RunUntil(
        [&] { return (bottle = s.engine.FindObjectOfType<Bullet_PosionBottle>()) != nullptr; }, 2));
    EXPECT_TRUE(bottle->isPVP);
    EXPECT_EQ(bottle->StartPos.get(), s.rival->bottlePoint.get());
    EXPECT_EQ(bottle->DestPos.get(), s.hero);
    // A Ref tests false once its object is destroyed, where the plain pointer would dangle. The
    // run can therefore end on a hit or on the bottle's end, and the assert after it accepts only
    // a bottle that still exists.
    Ref<Bullet_PosionBottle> flying = bottle;
    ASSERT_TRUE(s.RunUntil([&] { return !flying || flying->isHit; }, 3));
    ASSERT_TRUE(flying);
    EXPECT_GT(s.HeroLoss(), 0);
    EXPECT_TRUE(s.heroState->isShieldHit) << "a raised guard is marked before the damage";
    // The source is the bottle itself here, unlike the magicmon's objects, which name the rival.
    EXPECT_EQ(s.heroState->hitShieldTarget.get(), &flying->gameObject()) << "the bottle knocks back";
}

}  // namespace
}  // namespace vrpg
