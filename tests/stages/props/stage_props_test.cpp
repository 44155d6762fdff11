// The stages' destructible props from their templates: boxes open at any hit and leave their
// table, trees, stones and oasis doors break at 0 HP and count, coffins count whatever the
// quest and either drop loot or release an enemy, gravestones pick one of two looks.
#include "prefabs/stage_props.h"

#include <gtest/gtest.h>

#include <set>

#include "combat/health/enemy_die_result.h"
#include "engine/animation/animation.h"
#include "engine/core/engine.h"
#include "prefabs/stage_enemies.h"
#include "stages/props/coffin_process.h"
#include "stages/quests/quest_check_process.h"
#include "tests/stages/stage_fixture.h"

namespace vrpg {
namespace {

struct StagePropsTest : testing::StageFixture {
    StagePropsTest() {
        AddHero({0, 0, -30});
        AddItemManager();
    }
    // A prop from its template; its first frame has run.
    EnemyDieResult& Place(const Prefab& prefab, Vector3 at = {}) {
        GameObject* root = engine.Instantiate(prefab, at, Quaternion::identity());
        engine.Step();
        return *root->GetComponentInChildren<EnemyDieResult>(true);
    }
    int QuestCount() const { return pdata->quest_ProcessCount; }
};

TEST_F(StagePropsTest, ABoxOpensAtAnyHitAndLeavesItsWholeTable) {
    struct Case {
        BoxKind kind;
        size_t pickups;  // weapons + shop items + gold + the seed
    } cases[] = {
        {BoxKind::Big, 2 + 3 + 5 + 1}, {BoxKind::Small, 1 + 2 + 3 + 1}, {BoxKind::Stone, 1 + 1 + 5 + 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        const size_t before = Pickups().size();
        EnemyDieResult& box = Place(BoxPrefab(c.kind));
        Run(1);
        EXPECT_EQ(Pickups().size(), before);  // nothing without a hit
        box.isHit = true;                     // a hit of any damage
        engine.Step();
        EXPECT_TRUE(box.isDie);
        EXPECT_EQ(box.currentHp, 0);
        box.isHit = true;  // hit again while opening: not opened twice
        Run(1);
        EXPECT_FALSE(box.gameObject().activeSelf());
        EXPECT_EQ(Pickups().size(), before + c.pickups);
    }
}

TEST_F(StagePropsTest, TheFinalBoxLeavesItsStatueInsteadOfLoot) {
    EnemyDieResult& box = Place(BoxPrefab(BoxKind::Final));
    box.isHit = true;
    Run(1.2f);
    EXPECT_TRUE(Pickups().empty());
    EXPECT_NE(engine.Find("StoneStatue"), nullptr);
}

TEST_F(StagePropsTest, TreesStonesAndOasisDoorsShakeThenBreakAtZeroAndCount) {
    pdata->quest_SelectNumber = 0;  // hunt slimes: the props are made to count as slimes
    const std::string target = pdata->GetQuestData(0).TargetID;
    struct Case {
        const char* name;
        Prefab prefab;
    } cases[] = {{"tree", TreePrefab()}, {"stone", StonePrefab()}, {"oasis door", OasisDoorPrefab()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* root = engine.Instantiate(c.prefab, {}, Quaternion::identity());
        EnemyDieResult& prop = *root->GetComponentInChildren<EnemyDieResult>(true);
        prop.GetComponent<QuestCheckProcess>()->questId = target;
        engine.Step();
        EXPECT_GT(prop.currentHp, 0);
        prop.isHit = true;
        engine.Step();
        EXPECT_TRUE(prop.GetComponent<Animation>()->IsPlaying("Hit"));
        Run(0.5f);
        EXPECT_FALSE(prop.isHit);  // the clip's end clears it
        EXPECT_FALSE(prop.isDie);

        const int count = QuestCount();
        const size_t before = Pickups().size();
        prop.currentHp = 0;
        Run(0.9f);
        EXPECT_TRUE(prop.isDie);
        EXPECT_FALSE(prop.gameObject().activeSelf());
        EXPECT_GT(Pickups().size(), before);
        EXPECT_EQ(QuestCount(), count + 1);
        // The root (an oasis door's whole gateway) goes a second after the death.
        Ref<GameObject> gateway = root;
        Run(1.5f);
        EXPECT_EQ(gateway.get(), nullptr);
    }
}

TEST_F(StagePropsTest, ACoffinCountsWhateverTheQuestAndReleasesAnEnemyOrLoot) {
    pdata->currentLevel = 1;
    pdata->quest_SelectNumber = 0;
    pdata->quest_ProcessCount = pdata->GetQuestData(0).TargetAmount;  // already at the target
    const Prefab enemy = MeleeEnemyPrefab(*FindMeleeKind("Skeleton"));
    hero->transform().SetPosition({6, 0, -5});  // within the released enemies' waking range
    int released = 0;
    size_t loot = Pickups().size();
    for (int i = 0; i < 24; ++i) {
        EnemyDieResult& coffin = Place(CoffinPrefab(enemy), {static_cast<float>(i) * 0.5f, 0, 0});
        const size_t enemiesBefore = engine.FindObjectsOfType<EnemyDieResult>(true).size();
        const size_t lootBefore = Pickups().size();
        EXPECT_FALSE(coffin.GetComponent<CoffinProcess>()->hudObject->activeSelf());
        const int count = QuestCount();
        coffin.currentHp = 0;
        engine.Step();
        EXPECT_EQ(QuestCount(), count + 1);
        EXPECT_FALSE(coffin.gameObject().activeSelf());
        engine.Step();
        const size_t enemiesNow = engine.FindObjectsOfType<EnemyDieResult>(true).size();
        if (enemiesNow > enemiesBefore) {
            ++released;
            EXPECT_EQ(Pickups().size(), lootBefore);
        }
    }
    // About half and half; the gravestone table itself may leave nothing.
    EXPECT_GT(released, 4);
    EXPECT_LT(released, 20);
    EXPECT_GT(Pickups().size(), loot);
    for (EnemyDieResult* e : engine.FindObjectsOfType<EnemyDieResult>(true)) {
        if (e->GetComponent<CoffinProcess>()) continue;
        EXPECT_TRUE(e->gameObject().activeSelf()) << "a released enemy is awake at once";
        EXPECT_GE(e->currentLevel, 1);
        EXPECT_LE(e->currentLevel, 3);
    }
}

TEST_F(StagePropsTest, GravestonesShowOneOfTwoLooksAndBreakIntoLoot) {
    std::set<std::string> looks;
    const size_t loot = Pickups().size();
    for (int i = 0; i < 12; ++i) {
        EnemyDieResult& stone = Place(GravestonePrefab(), {static_cast<float>(i) * 3, 0, 0});
        int shown = 0;
        for (const char* look : {"GravestoneMeshA", "GravestoneMeshB"})
            if (Transform* m = stone.transform().Find(look); m && m->gameObject().activeSelf()) {
                looks.insert(look);
                ++shown;
            }
        EXPECT_EQ(shown, 1);
        EXPECT_EQ(stone.currentHp, 10);
        stone.currentHp = 0;
        engine.Step();
        EXPECT_TRUE(stone.isDie);
        EXPECT_FALSE(stone.gameObject().activeSelf());
    }
    EXPECT_EQ(looks.size(), 2u);
    EXPECT_GT(Pickups().size(), loot);  // half of them leave gold
}

}  // namespace
}  // namespace vrpg
