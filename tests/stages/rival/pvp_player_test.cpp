// The rival hero: its set-up from a stage roll or the ranked opponent (bad values included),
// the mounting of its look and pets, its waiting, chase and attack reach, its guard and dodge
// against the hero's hits, its go-around with the bottle, its recovery and its specials.
#include "stages/rival/pvp_player.h"

#include <gtest/gtest.h>

#include <set>

#include "combat/health/enemy_hud.h"
#include "core/state/hexagon_base_data.h"
#include "engine/animation/animation.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/ui/text.h"
#include "skills/hud/damage_text_process.h"
#include "stages/rival/pvp_golem.h"
#include "tests/stages/rival/rival_stage.h"

namespace vrpg {
namespace {

using testing::RivalStage;

// A replaced model stays under the point until its destruction is carried out, so children waiting
// for that are passed over. The bracketed results tell a missing point from an empty one.
std::string ChildModel(const Ref<GameObject>& point) {
    if (!point) return "(no point)";
    for (Transform* child : point->transform().children())
        if (!child->gameObject().destroyPending()) return child->gameObject().name();
    return "(none)";
}

std::string PlateText(const PVPPlayer& rival) { return rival.enemyHud->nameText->text; }

// Counts the numbers of both sides, so it suits checks that no new number appeared at all.
size_t DamageNumbers(Engine& engine) { return engine.FindObjectsOfType<DamageTextProcess>().size(); }

// Puts the rival `ahead` units in front of the hero, facing it, turned `offDegrees` off, with
// its radii in and no path of its own.
void FaceHero(RivalStage& s, float ahead, float offDegrees = 0) {
    const Vector3 hero = s.hero->transform().position();
    Transform& t = s.rival->transform();
    t.SetPosition(hero + Vector3(0, 0, ahead));
    // Half a turn faces the hero, who stands on the rival's -z side; offDegrees then turns it away
    // from that line.
    t.SetRotation(Quaternion::Euler(0, 180 + offDegrees, 0));
    s.rival->agent->Warp(t.position());
    // Brings the chase and attack radii in at once, where a spawned rival would otherwise wait 5 s
    // for them.
    s.rival->RadiusIni();
}

TEST(PVPPlayer, StageRivalTakesItsLevelNameHpAndGearAndBringsItsPets) {
    RivalStage s;
    s.pdata->currentLevel = 12;
    s.pdata->golem_Level[0] = 2;
    // The rival takes its name from one of these holders, so giving them all the same name fixes
    // the plate whichever one is picked.
    for (auto& holder : s.pdata->fishUser) holder = "Mallory";
    PVPPlayer& r = s.SpawnRival({0, 0, 30});
    const EnemyDieResult& rec = *s.record;
    EXPECT_GE(rec.currentLevel, 10);
    EXPECT_LE(rec.currentLevel, 15);
    // Level 10 gives 200 + 20 x 9 = 380 HP and level 15 gives 480.
    EXPECT_EQ(rec.maxHp, 200 + 20 * (rec.currentLevel - 1));
    EXPECT_EQ(rec.currentHp, rec.maxHp);
    EXPECT_GE(rec.property, 1);
    EXPECT_LE(rec.property, 3);
    EXPECT_EQ(PlateText(r), "Lv" + std::to_string(rec.currentLevel) + " Mallory");
    // The look it rolled is mounted: its body, and the weapon of its kind and grade in its hand.
    ASSERT_NE(s.gear->Mesh(), nullptr);
    EXPECT_EQ(s.gear->Mesh()->name(), "pvpMesh");
    static const char* kKinds[] = {"Sword", "Axe", "Mace"};
    char weapon[16], shield[16];
    // The expected name is built from what was rolled: type 1 with index 4 gives Axe04.
    std::snprintf(weapon, sizeof weapon, "%s%02d", kKinds[s.gear->weaponType], s.gear->weaponIndex);
    std::snprintf(shield, sizeof shield, "Shield%02d", s.gear->shieldIndex);
    EXPECT_EQ(ChildModel(s.gear->weaponPoint), weapon);
    EXPECT_EQ(ChildModel(s.gear->shieldPoint), shield);
    EXPECT_TRUE(r.agent->isActiveAndEnabled()) << "agents come on with the body";
    ASSERT_NE(s.events, nullptr);
    EXPECT_FALSE(s.events->isBattle);
    EXPECT_EQ(s.events->miniMap, PVPFrameEvent::kStageMarker);
    // From hero level 10 both pets come; the golem takes the hero's first golem level.
    GameObject* golem = Find(kRivalGolemName);
    ASSERT_NE(golem, nullptr);
    // The 2 comes from golem_Level[0], set before the spawn.
    EXPECT_EQ(golem->GetComponent<EnemyDieResult>()->currentLevel, 2);
    EXPECT_NE(Find(kRivalMagicmonName), nullptr);
}

TEST(PVPPlayer, RemountingReplacesTheBodyAndTakesTheNewBodysHands) {
    RivalStage s;
    s.SpawnRival({0, 0, 30}, RivalStage::Plain());
    GameObject* first = s.gear->Mesh();
    s.gear->MountingCharacter(3);
    GameObject* second = s.gear->Mesh();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    // No step runs in this test, so the old body is still there to be asked, though already marked
    // for destruction.
    EXPECT_TRUE(first->destroyPending());
    // The hand must belong to the new body. A weapon hung on the old one would vanish with it.
    EXPECT_EQ(s.gear->weaponPoint->transform().parent(), &second->transform());
    s.gear->MountingWeapon(1, 4);
    EXPECT_EQ(ChildModel(s.gear->weaponPoint), "Axe04");
    s.gear->MountingWeapon(1, 10);
    EXPECT_EQ(ChildModel(s.gear->weaponPoint), "StartingSword")
        << "grade 10 is bare-handed, whatever the kind";
    s.gear->MountingWeapon(3, 4);
    // The old weapon is taken off even though there is no model to put in its place.
    EXPECT_EQ(ChildModel(s.gear->weaponPoint), "(none)") << "no fourth kind";
    s.gear->MountingShield(6);
    EXPECT_EQ(ChildModel(s.gear->shieldPoint), "Shield06");
}

TEST(PVPPlayer, RankedRivalIsTheStoredOpponentAndBadValuesFallBack) {
    // The second row has level 0 raised to 1, weapon 99 shown as Mace00, and pets 9 and -1 left
    // out. In the third, level 60 is cut to 45, while weapon 10 is a proper value that means bare
    // hands and a pet index of 0 means no pet.
    struct Case {
        int level, armour, weapon, golem, magicmon;
        int wantLevel;
        const char* wantWeapon;
        bool golemComes, magicmonComes, logged;
    } cases[] = {{20, 9, 7, 3, 8, 20, "Mace07", true, true, false},
                 {0, 40, 99, 9, -1, 1, "Mace00", false, false, true},
                 {60, 3, 10, 0, 0, 45, "StartingSword", false, false, true}};
    for (const Case& c : cases) {
        RivalStage s;
        HexagonBaseData& h = *FindWithTag("DataManager")->GetComponent<HexagonBaseData>();
        h.hexagonUserLevel = c.level;
        // The name carries markup on purpose: the plate must show its angle brackets as full-width
        // characters, so that they read as plain text.
        h.hexagonUserName = "<b>Rook</b>";
        h.hexagonWeaponType = 2, h.hexagonWeaponIndex = c.weapon, h.hexagonShieldIndex = 13;
        h.hexagonArmorIndex = c.armour, h.hexagonWeaponAttack = 90, h.hexagonShieldDefence = 0.7f;
        h.hexagonGolemIndex = c.golem, h.hexagonMagicmonIndex = c.magicmon;
        // Cleared after the stage is built and before the spawn, so that a profile message found
        // later comes from this spawn.
        s.log.Clear();
        PVPPlayer& r = s.SpawnRival({0, 0, 30}, std::nullopt, true);
        EXPECT_EQ(s.record->currentLevel, c.wantLevel) << c.level;
        EXPECT_EQ(s.record->maxHp, 200 + 20 * (c.wantLevel - 1));
        EXPECT_EQ(PlateText(r), "Lv" + std::to_string(c.wantLevel) + " ＜b＞Rook＜/b＞");
        EXPECT_EQ(ChildModel(s.gear->weaponPoint), c.wantWeapon) << c.level;
        EXPECT_EQ(ChildModel(s.gear->shieldPoint), "StartingShield");
        // Only the look is the row's; the numbers use gear 0 and the row's attack and defence.
        EXPECT_EQ(s.gear->weaponType, 0);
        EXPECT_EQ(s.gear->armorIndex, 0);
        EXPECT_EQ(s.gear->weaponAttack, 90);
        EXPECT_FLOAT_EQ(s.gear->shieldDefence, 0.7f);
        EXPECT_EQ(Find(kRivalGolemName) != nullptr, c.golemComes) << c.level;
        EXPECT_EQ(Find(kRivalMagicmonName) != nullptr, c.magicmonComes) << c.level;
        EXPECT_EQ(s.log.Contains("Rival profile"), c.logged) << c.level;
        ASSERT_NE(s.events, nullptr);
        EXPECT_TRUE(s.events->isBattle);
        EXPECT_EQ(s.events->miniMap, PVPFrameEvent::kRankedMarker);
    }
}

TEST(PVPPlayer, WaitsFiveSecondsThenChasesAndAttacksOnlyWhatIsStraightAhead) {
    RivalStage s;
    s.SpawnRival({0, 0, 30}, RivalStage::Plain());
    // In its first 5 s nothing is in reach, however near.
    FaceHero(s, 2);
    // FaceHero has just brought the radii in, so they are put back to 0 to recreate the waiting
    // state with the hero 2 units away.
    s.rival->attackRadius = s.rival->chaseRadius = 0;
    s.engine.Step();
    EXPECT_TRUE(s.rival->isAreaCheck[0]);
    // Area 0 is waiting, 1 the chase and 2 the attack. The attack reach includes 3.5 itself, and
    // one degree off at 3 units is already too far for a swing while 0.4 is not. The chase covers
    // 40 units but not 55.
    struct Case {
        float ahead, off;
        int area;
    } cases[] = {{3.5f, 0, 2}, {3.6f, 0, 1}, {3, 1, 1}, {3, 0.4f, 2}, {40, 0, 1}, {55, 0, 0}};
    for (const Case& c : cases) {
        // Called for each row because the step before may have moved or turned the rival; it also
        // restores the radii zeroed above.
        FaceHero(s, c.ahead, c.off);
        s.engine.Step();
        // Exactly one of the three areas may be on at a time.
        for (int a = 0; a < 3; ++a)
            EXPECT_EQ(s.rival->isAreaCheck[static_cast<size_t>(a)], a == c.area) << c.ahead << " " << c.off;
    }
}

TEST(PVPPlayer, TheRadiiComeInFiveSecondsAfterTheSetUp) {
    RivalStage s;
    s.SpawnRival({0, 0, 30}, RivalStage::Plain());
    s.Run(4.9f);
    EXPECT_EQ(s.rival->chaseRadius, 0);
    EXPECT_FALSE(s.rival->isAreaCheck[1] || s.rival->isAreaCheck[2]) << "it patrols meanwhile";
    // 4.9 + 0.2 = 5.1 s, just past the moment the radii come in.
    s.Run(0.2f);
    EXPECT_EQ(s.rival->chaseRadius, 50);
    EXPECT_EQ(s.rival->attackRadius, 3.5f);
}

TEST(PVPPlayer, HeroHitsPassTheOutfitAndARaisedGuardAndNeverHeal) {
    // The hit is 100. Outfit 1 takes 20 off and leaves 80; a raised guard of 0.5 takes another 50
    // and leaves 30. A guard of 0.95 would bring it to -15, so the result is held at 0. The shield
    // value counts for nothing while the guard is down.
    struct Case {
        const char* what;
        int outfit;
        float shield;
        bool guard;
        int dealt;
    } cases[] = {{"outfit 0", 0, 0.5f, false, 100},
                 {"outfit defence", 1, 0.5f, false, 80},
                 {"guarded", 1, 0.5f, true, 30},
                 {"guard over the hit", 1, 0.95f, true, 0}};
    for (const Case& c : cases) {
        RivalStage s;
        RivalProfile p = RivalStage::Plain();
        p.stats.armorIndex = c.outfit;  // battle tables: outfits 1..10 defend 0.2
        p.shieldDefence = c.shield;
        s.SpawnRival({0, 0, 30}, p);
        s.rival->isShield = c.guard;
        const int before = s.record->currentHp;
        s.record->EnemyDamageFromPlayer(100, false);
        EXPECT_EQ(before - s.record->currentHp, c.dealt) << c.what;
        EXPECT_LE(s.record->currentHp, s.record->maxHp) << c.what << ": a guarded hit never heals";
        EXPECT_EQ(s.rival->isShieldHit, c.guard) << c.what;
    }
}

TEST(PVPPlayer, DodgingTakesNothingAndShowsNothing) {
    RivalStage s;
    s.SpawnRival({0, 0, 30}, RivalStage::Plain());
    s.rival->isgoAround = true;
    const int before = s.record->currentHp;
    const size_t numbers = DamageNumbers(s.engine);
    // Both counts are read without an engine step in between, so a number shown by this hit could
    // not have gone again unseen.
    s.record->EnemyDamageFromPlayer(100, true);
    EXPECT_EQ(s.record->currentHp, before);
    EXPECT_EQ(DamageNumbers(s.engine), numbers);
}

TEST(PVPPlayer, EachHeroSpecialRollsTheGuardOnceAtItsFirstHit) {
    RivalStage s;
    s.SpawnRival({0, 0, 30}, RivalStage::Plain());
    // The guard is rolled only while the hero's special is running.
    s.player->isSpecial = true;
    int raised = 0;
    const int specials = 200;
    for (int i = 0; i < specials; ++i) {
        // isDefenceCheck marks that this special has had its roll. Clearing it stands for the
        // start of the next special.
        s.rival->isDefenceCheck = false;
        s.rival->isShield = false;
        // Six hits of 10 per pass would otherwise add up over 200 passes and kill the rival.
        s.record->currentHp = s.record->maxHp;
        s.record->EnemyDamageFromPlayer(10, false);
        const bool up = s.rival->isShield;
        raised += up ? 1 : 0;
        // Later hits of the same special roll nothing.
        s.rival->isShield = false;
        for (int k = 0; k < 5; ++k) s.record->EnemyDamageFromPlayer(10, false);
        EXPECT_FALSE(s.rival->isShield);
        EXPECT_TRUE(s.rival->isDefenceCheck);
    }
    // The guard should go up about half the time. The bounds are loose, 67 to 132 of 200, so that
    // chance alone hardly fails the test.
    EXPECT_GT(raised, specials / 3);
    EXPECT_LT(raised, specials * 2 / 3);
    // No special running: no roll at all.
    s.player->isSpecial = false;
    s.rival->isDefenceCheck = false;
    s.record->EnemyDamageFromPlayer(10, false);
    EXPECT_FALSE(s.rival->isDefenceCheck);
}

TEST(PVPPlayer, GoesAroundAfterSevenLandedHitsThrowingOneBottle) {
    RivalStage s;
    s.SpawnRival({0, 0, 30}, RivalStage::Plain());
    // The tag lets the thrown bottles be counted in the scene.
    s.rival->posionBottle = MakePrefab("Bottle", [](GameObject& o) { o.SetTag("RivalBottle"); });
    s.rival->RadiusIni();
    s.rival->goAroundCount = 7;
    // The guard starts raised so that its lowering at the end can be seen.
    s.rival->isShield = true;
    s.engine.Step();
    EXPECT_TRUE(s.rival->isgoAround);
    float seconds = 0;
    size_t bottlesAt07 = 0;
    // The 5 s limit makes a go-around that never ends fail the time check below instead of hanging
    // the test.
    while (s.rival->isgoAround && seconds < 5) {
        s.engine.Step();
        seconds += s.engine.frameStep();
        // Overwritten on each frame up to 0.75 s, so the last value kept is the count just after
        // the throw.
        if (seconds < 0.75f) bottlesAt07 = s.engine.FindGameObjectsWithTag("RivalBottle").size();
    }
    EXPECT_NEAR(seconds, 2.1f, 0.05f);
    EXPECT_EQ(bottlesAt07, 1u) << "one bottle, 0.7 s in";
    EXPECT_EQ(s.engine.FindGameObjectsWithTag("RivalBottle").size(), 1u);
    EXPECT_EQ(s.rival->goAroundCount, 0);
    EXPECT_FALSE(s.rival->isShield) << "the go-around's end lowers the guard";
    EXPECT_FALSE(s.rival->isDefenceCheck);
}

TEST(PVPPlayer, RecoversOnceChargedAndLowWithTheOutfitsBonus) {
    for (int outfit : {0, 4}) {
        RivalStage s;
        s.player->SetEnabled(false);             // the hero stays out of it
        RivalProfile p = RivalStage::Plain(10);  // max HP 380; the potion heals int(0.3 x 380) = 114
        p.stats.armorIndex = outfit;
        s.SpawnRival({0, 0, 30}, p);
        FaceHero(s, 30);
        s.rival->isRecoveryOn = true;
        s.record->currentHp = 152;  // int(0.4 x 380): not below it
        s.engine.Step();
        EXPECT_EQ(s.record->currentHp, 152);
        // 140 lies below the 152 mark, so this step drinks: 140 + 114 = 254 with outfit 0, and 28
        // more with outfit 4, which makes 282.
        s.record->currentHp = 140;
        s.engine.Step();
        EXPECT_EQ(s.record->currentHp, outfit == 4 ? 140 + 114 + 28 : 140 + 114);
        EXPECT_TRUE(s.rival->pvpPlayerFx[4]->activeSelf());
        // The next drink needs a new charge of about 6.7 s.
        s.record->currentHp = 100;
        s.Run(6.3f);
        EXPECT_EQ(s.record->currentHp, 100);
        s.Run(0.6f);
        EXPECT_GT(s.record->currentHp, 100);
    }
}

TEST(PVPPlayer, ThreeOrFourLandedHitsMakeTheNextSwingASpecialOfItsLevel) {
    RivalStage s;
    s.SpawnRival({0, 0, 30}, RivalStage::Plain(9));
    FaceHero(s, 30);
    s.rival->skillCount = 3;
    // One step turns the three counted hits into a special, empties the counter and leaves a new
    // limit of 3 or 4.
    s.engine.Step();
    EXPECT_TRUE(s.rival->isSpecial);
    EXPECT_EQ(s.rival->skillCount, 0);
    EXPECT_TRUE(s.rival->skillMaxCount == 3 || s.rival->skillMaxCount == 4);
    // The choice grows with the level: 2 specials at level 9, 3 at 10, 5 at 29 and 7 at 30.
    struct Case {
        int level, known;
    } cases[] = {{9, 2}, {10, 3}, {29, 5}, {30, 7}};
    for (const Case& c : cases) {
        // The level is changed on the living rival, so the choice must read it from the record at
        // each call.
        s.record->currentLevel = c.level;
        std::set<std::string> names;
        // With at most 7 names, 300 draws make it all but certain that each one turns up.
        for (int i = 0; i < 300; ++i) {
            s.rival->RandomSpecialAttack();
            names.insert(s.rival->aniName);
        }
        EXPECT_EQ(names.size(), static_cast<size_t>(c.known)) << c.level;
        // The set is sorted and the numbers have one digit, so the last name is the highest
        // special. Together with the size this shows that none beyond the level's share is picked.
        EXPECT_EQ(*names.rbegin(), "Special0" + std::to_string(c.known)) << c.level;
    }
}

TEST(PVPPlayer, SwingsASecondAfterTakingItsTargetThenEvery1Point3Seconds) {
    RivalStage s;
    s.player->SetEnabled(false);  // the hero stands still and does not guard
    s.SpawnRival({0, 0, 30}, RivalStage::Plain());
    // The hero must outlast the swings, because the rival stands down once it falls.
    s.heroState->maxHp = s.heroState->currentHp = 1000000;
    FaceHero(s, 3);
    s.rival->coolTime = 0;
    s.rival->skillMaxCount = 1000;  // no special in between
    std::vector<float> swings;
    float t = 0;
    for (int i = 0; i < 60 * 5; ++i) {
        const float before = s.rival->coolTime;
        s.engine.Step();
        t += s.engine.frameStep();
        // coolTime grows with time and drops when a swing begins, so a fall between two frames
        // marks a swing.
        if (s.rival->coolTime < before) swings.push_back(t);
    }
    // In 5 s swings are due at about 1.0, 2.3, 3.6 and 4.9 s. Three are demanded, since the last
    // falls close to the end.
    ASSERT_GE(swings.size(), 3u);
    EXPECT_NEAR(swings[0], 1.0f, 0.05f);
    for (size_t i = 1; i < swings.size(); ++i) EXPECT_NEAR(swings[i] - swings[i - 1], 1.3f, 0.05f) << i;
    EXPECT_EQ(s.rival->attackTime, 1.3f);
}

TEST(PVPPlayer, StandsDownWhenTheHeroFalls) {
    RivalStage s;
    s.SpawnRival({0, 0, 30}, RivalStage::Plain());
    FaceHero(s, 3);
    s.engine.Step();
    // The rival must first be in attack reach, or its idling below could come from never having
    // engaged.
    ASSERT_TRUE(s.rival->isAreaCheck[2]);
    // The flag is set directly, without a killing hit, so the rival has to notice the fall from
    // the hero's state.
    s.heroState->isDie = true;
    s.Run(1);
    EXPECT_TRUE(s.rivalAni->IsPlaying("AttackIdle"));
    EXPECT_TRUE(s.rival->LeaderDead()) << "its pets stand down too";
}

}  // namespace
}  // namespace vrpg
