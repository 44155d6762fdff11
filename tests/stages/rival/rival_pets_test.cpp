// The rival's pets: the dog bites while the rival chases or attacks, the magicmon shoots only
// while it attacks and casts its skill after three or four shots, the shot's reach, the bite's
// outfit factor, and the golem's HP, swings and jump attack.
#include "stages/rival/rival_pets.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "prefabs/party_allies.h"
#include "skills/hud/damage_text_process.h"
#include "stages/rival/pvp_golem.h"
#include "tests/stages/rival/rival_stage.h"

namespace vrpg {
namespace {

using testing::RivalStage;

// The hero gets a pool far larger than the damage these tests deal, so it outlives long runs and
// each hit can be read as a drop in currentHp.
void Tough(RivalStage& s) { s.heroState->maxHp = s.heroState->currentHp = 1000000; }

// Kind 0 means no such pet, and the golem comes before the magicmon in the arguments: WithPets(10,
// 0, 1) has a magicmon of kind 1 and no golem. The dog needs no argument, since even a Plain rival
// brings one.
RivalProfile WithPets(int level = 10, int golem = 0, int magicmon = 0) {
    RivalProfile p = RivalStage::Plain(level);
    p.golemKind = golem;
    p.magicmonKind = magicmon;
    return p;
}

TEST(RivalPets, ARivalThatOnlyChasesSendsItsDogButNotItsMagicmon) {
    RivalStage s;
    Tough(s);
    s.player->SetEnabled(false);
    s.SpawnRival({0, 0, 20}, WithPets(10, 0, 1));
    s.Run(5.1f);
    // No distance is below a negative radius, so the rival keeps chasing and area 2 has to stay
    // false for the whole loop.
    s.rival->attackRadius = -1;  // it never comes within reach
    int bites = 0;
    const int hp0 = s.heroState->currentHp;
    for (int i = 0; i < 600; ++i) {
        const int before = s.heroState->currentHp;
        s.engine.Step();
        // This counts frames in which HP fell, not the amount lost, so one bite adds one whatever
        // its roll.
        bites += s.heroState->currentHp < before ? 1 : 0;
        EXPECT_FALSE(s.rival->isAreaCheck[2]);
        EXPECT_TRUE(s.engine.FindObjectsOfType<PVPBullet>().empty()) << "the magicmon never shoots";
    }
    EXPECT_TRUE(s.rival->isAreaCheck[1]);
    EXPECT_GE(bites, 2) << "a bite every 3 s and back to its point";
    EXPECT_LE(bites, 4);
    EXPECT_LT(s.heroState->currentHp, hp0);
}

TEST(RivalPets, TheMagicmonShootsTheHeroWhileTheRivalAttacksThenCastsItsSkill) {
    RivalStage s;
    Tough(s);
    s.player->SetEnabled(false);
    s.SpawnRival({0, 0, 3}, WithPets(10, 0, 7));
    s.rival->transform().SetRotation(Quaternion::Euler(0, 180, 0));
    s.rival->RadiusIni();
    auto* pet = Find(kRivalMagicmonName)->GetComponent<BattleMagicmon>();
    auto* events = pet->GetComponentInChildren<PVPMagicmonFrameEvent>();
    ASSERT_TRUE(pet && events);
    int shots = 0;
    bool cast = false;
    // The loop ends on the frame that sets isSkill, or after 1200 frames, so the counts below
    // belong to the first round alone.
    for (int i = 0; i < 60 * 20 && !cast; ++i) {
        const int before = events->skillCount;
        s.engine.Step();
        // Only a frame that leaves skillCount higher than before is a shot here. The shot that
        // starts the skill does not leave it higher, so a round of three shots gives a total of 2.
        if (events->skillCount > before) ++shots;
        if (pet->isSkill) {
            cast = true;
            EXPECT_EQ(pet->target.get(), s.hero) << "its shots always turn to the hero";
        }
    }
    EXPECT_TRUE(cast);
    EXPECT_EQ(shots, 2) << "the third shot of the first round starts the skill";
    EXPECT_TRUE(events->maxSkillCount == 3 || events->maxSkillCount == 4);
    // The flag is seen one frame before the animator state and the agent's speed are checked.
    s.engine.Step();
    EXPECT_EQ(pet->GetComponentInChildren<Animator>()->GetInteger("state"), 7);
    EXPECT_EQ(pet->agent->speed, 0) << "it stands while it casts";
}

TEST(RivalPets, ADarkmonSkillIsTenObjects36DegreesApart) {
    RivalStage s;
    s.SpawnRival({0, 0, 20}, WithPets(10, 0, 7));
    auto* events = Find(kRivalMagicmonName)->GetComponentInChildren<PVPMagicmonFrameEvent>();
    // A bare tagged object stands in for the skill, so the ring can be counted by tag. It has to
    // be set before the frame event is called, because that call spawns the objects.
    events->skillPrefab = MakePrefab("DarkSkill", [](GameObject& o) { o.SetTag("DarkSkill"); });
    events->FrameEvent_PVPDarkmonSkillDamage();
    std::vector<GameObject*> ring = s.engine.FindGameObjectsWithTag("DarkSkill");
    ASSERT_EQ(ring.size(), 10u);
    // The index stands for the place in the ring, so the check needs the search to return the
    // objects in the order they were made: number 3 must face 108 degrees.
    for (size_t i = 0; i < ring.size(); ++i) {
        const Vector3 f = ring[i]->transform().rotation() * Vector3::forward();
        // With x first, atan2 gives 0 for a forward along +z and 90 for one along +x; the factor
        // turns radians into degrees.
        const float yaw = std::atan2(f.x, f.z) * 57.29578f;
        const float want = 36.0f * static_cast<float>(i);
        // atan2 stays within -180 to 180 while the wanted yaw runs up to 324. Object 7 wants 252
        // and reads -108; the difference of -360 folds to 0.
        EXPECT_NEAR(std::remainder(yaw - want, 360.0f), 0, 0.01f) << i;
    }
}

TEST(RivalPets, TheMagicmonShotHitsWithinAThirdOfAUnitAndMissesAfterTwoSeconds) {
    // The two offsets lie on either side of a third of a unit, one for the hit and one for the
    // miss.
    for (float aside : {0.25f, 0.35f}) {
        RivalStage s;
        s.pdata->magicmon_Level[0] = 3;
        s.SpawnRival({0, 0, 40}, RivalStage::Plain(10));
        Tough(s);
        s.player->SetEnabled(false);
        const Vector3 hero = s.hero->transform().position();
        const Prefab shot = MakePrefab("Shot", [](GameObject& o) {
            auto& b = o.AddComponent<PVPBullet>();
            b.speed = 10;
            b.stayTime = 2;
        });
        // With no rotation the shot flies along +z and keeps its side offset. At speed 10 it
        // covers the 5 units in half a second, well inside the first run of 1 s.
        GameObject* bullet = Instantiate(shot, hero + Vector3(aside, 0, -5), Quaternion::identity());
        const int before = s.heroState->currentHp;
        s.Run(1);
        const int dealt = before - s.heroState->currentHp;
        if (aside < 0.3f) {
            // 3 .. 2 x 3 + 4, plus int(0.2 x 19).
            EXPECT_GE(dealt, 3 + 3);
            EXPECT_LE(dealt, 10 + 3);
        } else {
            EXPECT_EQ(dealt, 0);
            EXPECT_FALSE(bullet->GetComponent<PVPBullet>()->isHit);
            // After 1 s the shot has passed the hero but is still within its stayTime of 2. The
            // further 1.1 s takes it past that limit, and only then must it have stopped.
            s.Run(1.1f);
            EXPECT_EQ(bullet->GetComponent<PVPBullet>()->speed, 0) << "missed";
        }
    }
}

TEST(RivalPets, TheDogsBiteTakesTheRivalsBaseAttackAndOutfit) {
    for (int outfit : {0, 1}) {
        RivalStage s;
        RivalProfile p = RivalStage::Plain(45);  // base attack 54
        p.stats.armorIndex = outfit;
        s.SpawnRival({0, 0, 40}, p);
        Tough(s);
        auto* dog = Find("PVPDog_Root")->GetComponent<BattleDog>();
        auto* bite = dog->GetComponentInChildren<PVPDogFrameEvent>();
        // The target is set by hand and the frame event called directly, so the bite needs no walk
        // and no animation.
        dog->target = s.hero;
        // The bite has a random part of 3 to 5, so it is repeated. Outfit 0 must give 13 to 15 in
        // total and outfit 1 must give 35 to 37.
        for (int i = 0; i < 100; ++i) {
            const int before = s.heroState->currentHp;
            bite->FrameEvent_PVPNormalDamage();
            const int dealt = before - s.heroState->currentHp;
            const int extra = outfit == 1 ? 32 : 10;  // int(0.6 x 54) or int(0.2 x 54)
            EXPECT_GE(dealt, 3 + extra);
            EXPECT_LE(dealt, 5 + extra);
        }
    }
}

TEST(RivalPets, TheGolemsHpFollowsTheRivalsLevelAndOutfit) {
    for (int outfit : {0, 5, 10}) {
        RivalStage s;
        // The level is set before the spawn; the record checked below must show this 3 and not the
        // rival's level 10.
        s.pdata->golem_Level[0] = 3;
        RivalProfile p = WithPets(10, 1, 0);  // rival MaxHp 380; golem row MaxHp 1.5
        p.stats.armorIndex = outfit;
        s.SpawnRival({0, 0, 40}, p);
        s.engine.Step();
        const auto* record = Find(kRivalGolemName)->GetComponent<EnemyDieResult>();
        EXPECT_EQ(record->currentLevel, 3);
        // The base is 380 x 1.5 = 570. Outfits 5 and 10 both add the same 171, which is 30% of
        // 570, so the bonus does not grow with the outfit's index.
        EXPECT_EQ(record->maxHp, outfit == 0 ? 570 : 570 + 171) << outfit;
        EXPECT_EQ(record->currentHp, record->maxHp);
    }
}

TEST(RivalPets, TheGolemsSwingOnAGuardCountsNothingAndItsJumpHitsItsTargetPerFighterNear) {
    RivalStage s;
    s.SpawnRival({0, 0, 40}, WithPets(10, 1, 0));
    s.engine.Step();
    Tough(s);
    auto* golem = Find(kRivalGolemName)->GetComponent<PVPGolem>();
    golem->transform().SetPosition(s.hero->transform().position() + Vector3(0, 0, 2));
    golem->target = s.hero;
    s.heroState->isShield = true;
    // Five swings into a raised guard leave skillCount at 0 yet mark the guard as hit. The single
    // swing after the guard drops must bring the count to exactly 1.
    for (int i = 0; i < 5; ++i) golem->FrameEvent_PVPNormalDamage();
    EXPECT_EQ(golem->skillCount, 0);
    EXPECT_TRUE(s.heroState->isShieldHit);
    s.heroState->isShield = false;
    golem->FrameEvent_PVPNormalDamage();
    EXPECT_EQ(golem->skillCount, 1);
    // The hero and the party's golem both within 5: two hits, both on the golem's target.
    BattleGolem* partyGolem = s.SpawnGolem(1, 1);
    ASSERT_NE(partyGolem, nullptr);
    partyGolem->transform().SetPosition(s.hero->transform().position() + Vector3(1, 0, 1));
    // From here the hero is 2 away and the party's golem about 1.4, both inside the jump's reach
    // of 5.
    golem->transform().SetPosition(s.hero->transform().position() + Vector3(0, 0, 2));
    const int partyGolemHp = partyGolem->gAllyState->currentHp;
    int before = 0;
    // The swings above may have left numbers of their own, so the jump is judged by how many
    // player numbers it adds.
    for (DamageTextProcess* n : s.engine.FindObjectsOfType<DamageTextProcess>())
        before += n->isPlayer ? 1 : 0;
    golem->FrameEvent_PVPJumpAttackDamage();
    int after = 0;
    for (DamageTextProcess* n : s.engine.FindObjectsOfType<DamageTextProcess>()) after += n->isPlayer ? 1 : 0;
    EXPECT_EQ(after - before, 2);
    EXPECT_EQ(partyGolem->gAllyState->currentHp, partyGolemHp) << "every hit lands on the target";
}

}  // namespace
}  // namespace vrpg
