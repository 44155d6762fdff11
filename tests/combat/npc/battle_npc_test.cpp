// The field-quest NPC on a party stage: the offer by the hero, acceptance and what each quest
// kind places, following and fighting beside the hero, targets counted up to the row's count
// from kills, items and animals, the reward paid once, and the clean-up after it.
#include "combat/npc/battle_npc.h"

#include <gtest/gtest.h>

#include "combat/npc/npc_quest_animals.h"
#include "combat/npc/ui_npc_dialog_manager.h"
#include "core/scene/tags.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/ui/text.h"
#include "prefabs/field_quest_npc.h"
#include "stages/enemy_spawn.h"
#include "stages/quests/npc_quest_item_process.h"
#include "stages/quests/quest_check_process.h"
#include "stages/quests/quest_group_process.h"
#include "tests/combat/party_stage.h"

namespace vrpg {
namespace {

using testing::PartyStage;

// Field-quest rows: row r needs 3 + r targets and pays 300 + r gold, 150 spirit exp, 2 seeds of
// kind 4 and 1 gem of kind 2.
void FillNpcRows(DataTables& t) {
    // One empty sheet replaces whatever was there, since the rows are read from sheet 0.
    t.npcQuestData.sheets.assign(1, {});
    for (int r = 0; r < 24; ++r) {
        NpcQuestList::Param row{};
        row.Index = r;
        // The remainder keeps the counts between 3 and 8, so the ten targets a quest normally
        // places are enough: row 13 asks for 3 + 1 = 4.
        row.MaxCount = 3 + r % 6;
        // The reward differs from row to row, so an offer or a payment taken from the wrong row
        // shows in the gold.
        row.Reward = 300 + r;
        row.Exp = 150;
        row.Seed = 2, row.SeedType = 4;
        row.Gem = 1, row.GemType = 2;
        row.TargetNameEng = "Target" + std::to_string(r);
        row.DialogEng = "Please" + std::to_string(r);
        t.npcQuestData.sheets[0].list.push_back(row);
    }
    t.gemData.sheets.assign(1, {});
    for (int g = 0; g < 10; ++g) {
        GemNameList::Param row{};
        row.Index = g;
        row.NameEng = "Gem" + std::to_string(g);
        t.gemData.sheets[0].list.push_back(row);
    }
}

// The first of the ten points; the others follow along x, 3 apart, up to x = 57.
constexpr Vector3 kFarAway{30, 0, 30};  // the quest points, out of every chase

// A party stage with one field-quest NPC. The tables, the dialog, the group with its points and
// the quest root are built first and the NPC last, so its first frame finds them all. Tests then
// either walk the hero and the NPC together or call Accept() and look at what appears under
// questRoot.
struct NpcStage : PartyStage {
    explicit NpcStage(FieldQuestKind kind, Vector3 npcAt = {0, 0, 8}, bool boss = false) {
        FillNpcRows(tables());
        // The rows above fill only the English columns, and the texts expected in the tests come
        // from those.
        pdata->selectLanguage = 2;
        BuildNpcDialog(*ui);
        dialog = ui->GetComponent<UI_NpcDialogManager>();
        GameObject* group = NewObject("QuestGroup");
        // The group and the quest root are marked by tags, the way the NPC's side can find them
        // without a reference being handed over.
        group->SetTag(kQuestRootTag);
        auto& quest = group->AddComponent<QuestGroupProcess>();
        for (int i = 0; i < 10; ++i) {
            GameObject* point = NewObject("NpcQuestPoint" + std::to_string(i), &group->transform());
            point->transform().SetPosition(kFarAway + Vector3(3.0f * static_cast<float>(i), 0, 0));
            quest.npcQuestPoint.push_back(point);
        }
        questRoot = NewObject("NPCQuestRoot");
        questRoot->SetTag(kNpcQuestRootTag);
        FieldQuestNpc npcKind;
        npcKind.kind = kind;
        // Three rows are given for hunting, where the drawn type equals the row. Collection and
        // capture have two rows each, and the third entry only fills the array.
        npcKind.rows = kind == FieldQuestKind::Hunting      ? std::array<int, 3>{0, 1, 2}
                       : kind == FieldQuestKind::Collection ? std::array<int, 3>{12, 13, 0}
                                                            : std::array<int, 3>{18, 19, 0};
        root = SpawnWithAgent(FieldQuestNpcPrefab(npcKind), npcAt, Quaternion::identity());
        npc = root->GetComponentInChildren<BattleNPC>();
        // Set after the spawn but before the first step, so the flag holds from the NPC's first
        // frame.
        npc->isquestBossPrefab = boss;
        engine.Step();
    }
    int State() const { return npc->GetComponent<Animator>()->GetInteger("state"); }
    bool DialogShown() const { return dialog->npcQuesDialog->activeSelf(); }
    int Placed() const { return static_cast<int>(questRoot->transform().childCount()); }
    const NpcQuestList::Param& Row() { return tables().npcQuestData.Row(npc->QuestRow()); }
    // Moves the NPC to within 2 of the hero, steps once so that the offer opens, and accepts as
    // the button would. The NPC is then set 8 away again, so a test starts with it off its place
    // and has to see it walk.
    void Accept() {
        npc->transform().SetPosition(hero->transform().position() + Vector3(0, 0, 2));
        engine.Step();
        dialog->ButtonEvent_QuestAccept();
        npc->transform().SetPosition(hero->transform().position() + Vector3(0, 0, 8));
        engine.Step();
    }
    UI_NpcDialogManager* dialog = nullptr;
    GameObject* questRoot = nullptr;
    GameObject* root = nullptr;
    BattleNPC* npc = nullptr;
};

TEST(BattleNpc, WandersUntilTheHeroComesNearThenFacesItAndShowsItsRowsOffer) {
    NpcStage s(FieldQuestKind::Hunting);
    // Remembered to prove at the end that the drawn quest does not change while the NPC wanders
    // and talks.
    const int type = s.npc->questType;
    EXPECT_GE(type, 0);
    EXPECT_LE(type, 2);
    EXPECT_EQ(s.npc->questMaxCount, 3 + type) << "the drawn row's count";
    EXPECT_FALSE(s.DialogShown());
    s.Run(s.npc->attackTime);
    EXPECT_EQ(s.State(), 1) << "walking to a wander point";
    // The small margin over 80 allows for float rounding. Only x and z are drawn; the point keeps
    // the root's height.
    EXPECT_LE(Vector3::Distance(s.npc->patrolPoint, s.root->transform().position()), 80.001f);
    EXPECT_FLOAT_EQ(s.npc->patrolPoint.y, s.root->transform().position().y);

    auto* heroAgent = s.hero->GetComponent<NavMeshAgent>();
    // The hero needs a path of its own first, or there would be nothing for the meeting to stop.
    heroAgent->SetDestination({0, 0, -20});
    s.npc->transform().SetPosition({0, 0, 2.5f});
    s.Run(0.1f);
    EXPECT_TRUE(s.DialogShown());
    EXPECT_TRUE(s.npc->isTalk);
    EXPECT_EQ(s.State(), 0);
    EXPECT_FALSE(heroAgent->hasPath()) << "the hero is stopped once";
    EXPECT_FLOAT_EQ(heroAgent->stoppingDistance, 2);
    const std::string row = std::to_string(s.npc->QuestRow());
    EXPECT_EQ(s.dialog->npcText[0]->text, "d230");
    EXPECT_EQ(s.dialog->npcText[1]->text, "Please" + row);
    EXPECT_EQ(s.dialog->npcText[2]->text, "d231 " + std::to_string(300 + s.npc->QuestRow()));
    EXPECT_EQ(s.dialog->npcText[3]->text, "d232 150");
    EXPECT_EQ(s.dialog->npcText[4]->text, "Seed4 X 2     Gem2 X 1");
    EXPECT_EQ(s.npc->questType, type) << "fixed on the first frame";

    // The distance must be below 3, not equal to it. Leaving closes the dialog and also resets
    // isTalk and isCheck, so the next approach starts afresh.
    s.npc->transform().SetPosition({0, 0, 3});
    s.Run(0.1f);
    EXPECT_FALSE(s.DialogShown()) << "at 3 the hero is no longer near";
    EXPECT_FALSE(s.npc->isTalk);
    EXPECT_FALSE(s.npc->isCheck);
}

TEST(BattleNpc, AcceptingPlacesWhatTheQuestKindAsksForAtTheGroupsPoints) {
    struct Case {
        FieldQuestKind kind;
        bool boss;
        int placed;
        float hpValue;  // hunting only
    };
    const Case cases[] = {
        {FieldQuestKind::Hunting, false, 10, 2},
        {FieldQuestKind::Hunting, true, 3, 5},
        {FieldQuestKind::Collection, false, 10, 0},
        {FieldQuestKind::Capture, false, 10, 0},
    };
    for (const Case& c : cases) {
        NpcStage s(c.kind, {0, 0, 8}, c.boss);
        // The foes' levels are drawn around the current level. At level 1 the lower part of that
        // range would fall to 0 or below, so this is where the floor at 1 matters.
        s.pdata->currentLevel = 1;
        s.Accept();
        EXPECT_TRUE(s.npc->isQuest);
        EXPECT_FALSE(s.DialogShown());
        EXPECT_FALSE(s.npc->miniMapMark->activeSelf());
        EXPECT_EQ(s.Placed(), c.placed);
        EXPECT_TRUE(s.npc->hudRoot->activeSelf());
        EXPECT_EQ(s.npc->questText->text, "Target" + std::to_string(s.npc->QuestRow()) + " 0 / " +
                                              std::to_string(s.npc->questMaxCount));
        if (c.kind == FieldQuestKind::Hunting) {
            // `true` includes inactive objects, so no placed foe escapes the check. An ordinary
            // hunt gives each foe an HP value of 2, a boss hunt places only three foes with 5.
            for (EnemyDieResult* foe : s.questRoot->GetComponentsInChildren<EnemyDieResult>(true)) {
                EXPECT_FLOAT_EQ(foe->hpValue, c.hpValue);
                EXPECT_GE(foe->currentLevel, 1) << "never below level 1";
                EXPECT_LE(foe->currentLevel, 3);
                EXPECT_TRUE(foe->GetComponent<QuestCheckProcess>()->isNpcQuest);
                EXPECT_TRUE(foe->GetComponent<NavMeshAgent>()->enabled());
            }
        } else if (c.kind == FieldQuestKind::Capture) {
            for (NPCQuestAnimals* animal : s.questRoot->GetComponentsInChildren<NPCQuestAnimals>(true))
                EXPECT_TRUE(animal->GetComponent<NavMeshAgent>()->enabled());
        } else {
            EXPECT_EQ(s.questRoot->GetComponentsInChildren<NpcQuestItemProcess>(true).size(), 10u);
        }
    }
}

TEST(BattleNpc, FollowsItsPointAndStrikesARandomListedFoeOfTheHeroOnItsCoolDown) {
    NpcStage s(FieldQuestKind::Collection);  // the gatherer heals the hero as its attack
    s.Accept();
    auto* agent = s.npc->GetComponent<NavMeshAgent>();
    EXPECT_FLOAT_EQ(agent->speed, 8);
    EXPECT_FLOAT_EQ(agent->stoppingDistance, 1);
    // After acceptance the NPC walks to the point that goes with the party, not to a wander point;
    // the tolerance allows for small differences in the destination.
    EXPECT_LT(Vector3::Distance(agent->destination(), Find("NPC_Point")->transform().position()), 0.2f);
    EXPECT_EQ(s.State(), 2);
    s.Run(3);
    EXPECT_EQ(s.State(), 0) << "at its point";

    EnemyDieResult& foe = s.Dummy({0, 0, 3}, 10, 100);
    s.Run(0.2f);
    ASSERT_EQ(s.player->targetEnemy.get(), &foe.gameObject());
    // 205 is chosen for its uneven tenth: int(20.5) = 20, so 100 becomes 120.
    s.heroState->maxHp = 205;
    s.heroState->currentHp = 100;
    // The wait covers a whole cool-down and a little more, as the attack may not start before it
    // has run out.
    ASSERT_TRUE(s.RunUntil([&] { return s.npc->isAttack; }, s.npc->attackTime + 0.2f));
    EXPECT_EQ(s.npc->target.get(), &foe.gameObject());
    EXPECT_FLOAT_EQ(agent->speed, 0);
    s.Run(0.1f);
    EXPECT_EQ(s.State(), 5);
    ASSERT_TRUE(s.RunUntil([&] { return !s.npc->isAttack; }, 1.5f));
    EXPECT_EQ(s.heroState->currentHp, 120) << "10% of 205, truncated";
    EXPECT_TRUE(s.npc->CastingFx->activeSelf());
    s.heroState->currentHp = 200;
    // The clip's event is called directly to test the upper end: 200 + 20 would be 220, and the
    // heal stops at 205.
    s.npc->FraneEvent_DamageCasting();
    EXPECT_EQ(s.heroState->currentHp, 205) << "never past the maximum";

    // The foe is still alive here, so the NPC drops its target because of the hero's death alone.
    s.heroState->isDie = true;
    s.Run(0.1f);
    EXPECT_FALSE(s.npc->target) << "a dead hero's NPC goes back to its point";
    EXPECT_FLOAT_EQ(agent->speed, 8);
}

TEST(BattleNpc, KillsCountToTheRowsCountAndTheRewardIsPaidOnceBeforeTheSweep) {
    NpcStage s(FieldQuestKind::Hunting);
    s.Accept();
    const int goal = s.npc->questMaxCount;
    // Copied by value, because the lookup goes through the NPC and that leaves the stage before
    // the test ends.
    const NpcQuestList::Param row = s.Row();
    const int gold = s.pdata->currentGold, exp = s.pdata->currentSpiritExp;
    const int seeds = s.pdata->seeds[4], gems = s.pdata->gems[2];
    std::vector<EnemyDieResult*> foes = s.questRoot->GetComponentsInChildren<EnemyDieResult>(true);
    // Beyond the goal the test needs one foe for a late kill and at least one more for the sweep.
    // The largest hunting goal is 5, so 7 of the 10 are enough.
    ASSERT_GE(foes.size(), static_cast<size_t>(goal + 2));
    // The main quest hunts the same kind: each kill counts for both.
    auto& mainQuest = s.tables().questData.sheets[0].list[static_cast<size_t>(s.pdata->quest_SelectNumber)];
    mainQuest.TargetID = foes[0]->GetComponent<QuestCheckProcess>()->questId;
    // High enough that the main quest does not finish during the test.
    mainQuest.TargetAmount = 50;
    auto* outsider = s.Dummy({0, 0, 4}).GetComponent<QuestCheckProcess>();
    // A name of its own keeps this kill out of the main quest as well; otherwise the count of goal
    // + 1 at the end would be one too high.
    outsider->questId = "Other";
    outsider->QuestCheck();
    EXPECT_EQ(s.npc->questCurrentCount, 0) << "a kill outside the field quest counts nothing for it";
    // Stops one short of the goal, so the unchanged gold proves that nothing is paid early.
    for (int k = 0; k < goal - 1; ++k)
        foes[static_cast<size_t>(k)]->GetComponent<QuestCheckProcess>()->QuestCheck();
    EXPECT_EQ(s.npc->questCurrentCount, goal - 1);
    EXPECT_EQ(s.pdata->currentGold, gold);
    Text* line = s.npc->speechPoint->GetComponentInChildren<Text>(true);
    ASSERT_NE(line, nullptr);
    // rfind with position 0 can match only at the very start, so this tests how the line begins
    // and leaves the rest open.
    EXPECT_EQ(line->text.rfind("<color=#FEC544>Wolf", 0), 0u) << line->text;
    s.Run(0.1f);
    EXPECT_FALSE(s.npc->hudRoot->activeSelf()) << "hidden behind the bubble";

    // The last target pays at once, within this call and with no step between, so the reward does
    // not depend on the clean-up that comes later.
    foes[static_cast<size_t>(goal - 1)]->GetComponent<QuestCheckProcess>()->QuestCheck();
    EXPECT_EQ(s.pdata->currentGold, gold + row.Reward);
    EXPECT_EQ(s.pdata->currentSpiritExp, exp + row.Exp);
    EXPECT_EQ(s.pdata->seeds[4], seeds + 2);
    EXPECT_EQ(s.pdata->gems[2], gems + 1);
    EXPECT_EQ(s.npc->questText->text, "Target" + std::to_string(s.npc->QuestRow()) + " " +
                                          std::to_string(goal) + " / " + std::to_string(goal));
    // Targets finished in the time before the clean-up count for nothing.
    s.Run(1);
    // Two late reports reach the finished quest, one through a kill and one directly. Neither may
    // raise the count or pay again, though the kill still counts for the main quest.
    foes[static_cast<size_t>(goal)]->GetComponent<QuestCheckProcess>()->QuestCheck();
    s.npc->NPCQuesResult(0);
    EXPECT_EQ(s.npc->questCurrentCount, goal);
    EXPECT_EQ(s.pdata->currentGold, gold + row.Reward);
    EXPECT_EQ(s.pdata->gems[2], gems + 1);
    EXPECT_EQ(s.pdata->quest_ProcessCount, goal + 1) << "the main quest counts the same kills";

    // The foes neither counted nor killed late: with a goal of 3 that is 10 - 3 - 1 = 6.
    const int left = static_cast<int>(foes.size()) - goal - 1;
    ASSERT_GT(left, 0);
    // With the 1 s above this makes 2.6 s since the last target, by which time the clean-up has
    // run.
    s.Run(1.6f);
    EXPECT_EQ(FindWithTag(kNpcTag), nullptr) << "the NPC has left";
    int swept = 0;
    for (EnemyDieResult* foe : s.questRoot->GetComponentsInChildren<EnemyDieResult>(true))
        swept += foe->currentHp == 0;
    // At least, not exactly: the counted foes were only reported through QuestCheck and lost no HP
    // by it, so the sweep may bring them to 0 too.
    EXPECT_GE(swept, left);
    s.Run(3);
    EXPECT_TRUE(FindGameObjectsWithTag(kItemTag).empty()) << "quest kills drop nothing";
    EXPECT_EQ(s.pdata->currentGold, gold + row.Reward);
}

TEST(BattleNpc, ItemsArePickedBelowOneAndAnimalsFleeThenAreCaughtBelowOnePointTwo) {
    {
        // This stage has a block of its own so that it is torn down before the next is built.
        // Finding by tag takes no stage, and two sets of tagged objects would be mixed up.
        NpcStage s(FieldQuestKind::Collection);
        s.Accept();
        auto items = s.questRoot->GetComponentsInChildren<NpcQuestItemProcess>(true);
        NpcQuestItemProcess& item = *items.front();
        const int row = item.itemNameIndex;  // the item is gone once picked
        auto* heroAgent = s.hero->GetComponent<NavMeshAgent>();
        // Warp puts the hero at an exact distance at once. Walking there would pass through other
        // distances and trip the check too early.
        heroAgent->Warp(item.transform().position() + Vector3(1.0f, 0, 0));
        s.Run(0.1f);
        EXPECT_FALSE(item.isCheck) << "exactly 1.0 away is not near enough";
        heroAgent->Warp(item.transform().position() + Vector3(0.99f, 0, 0));
        s.Run(0.1f);
        EXPECT_EQ(s.npc->questCurrentCount, 1);
        EXPECT_EQ(s.Placed(), 9) << "the item's template is gone";
        Text* line = s.npc->speechPoint->GetComponentInChildren<Text>(true);
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->text.rfind("<color=#FEC544>Target" + std::to_string(row) + "</color> d234\r\nd37", 0),
                  0u);
        s.Run(0.1f);
        // The hero still stands at the same spot, so a second count here would mean that the item
        // was picked again.
        EXPECT_EQ(s.npc->questCurrentCount, 1) << "picked once";
        // The remaining targets are reported directly, from 1 because one has been picked, to
        // reach the goal and start the clean-up.
        for (int k = 1; k < s.npc->questMaxCount; ++k) s.npc->NPCQuesResult(row);
        s.Run(2.6f);
        EXPECT_EQ(FindWithTag(kNpcQuestRootTag), nullptr) << "the quest's things go with their root";
    }
    NpcStage s(FieldQuestKind::Capture);
    s.Accept();
    NPCQuestAnimals& animal = *s.questRoot->GetComponentsInChildren<NPCQuestAnimals>(true).front();
    auto* heroAgent = s.hero->GetComponent<NavMeshAgent>();
    const Vector3 at = animal.transform().position();
    // The hero stands on the animal's negative x side, so straight away from him means towards
    // positive x with hardly any z.
    heroAgent->Warp(at + Vector3(-4, 0, 0));
    s.Run(0.05f);
    const Vector3 away = animal.GetComponent<NavMeshAgent>()->destination() - animal.transform().position();
    EXPECT_GT(away.x, 3.5f) << "runs straight away from the hero";
    EXPECT_NEAR(away.z, 0, 0.5f);
    // Measured from where the animal is now, since it has already run a little. 1.1 is inside the
    // catching distance of 1.2 but would be too far for an item.
    heroAgent->Warp(animal.transform().position() + Vector3(-1.1f, 0, 0));
    s.Run(0.05f);
    EXPECT_EQ(s.npc->questCurrentCount, 1) << "caught (and gone with its template)";
    s.Run(0.1f);
    EXPECT_EQ(s.Placed(), 9);
}

TEST(BattleNpc, TheHuntersArrowAndTheHerdersLobHitTheFoeItAimedAt) {
    // The gatherer is left out because its attack heals the hero and does not hurt the foe.
    for (FieldQuestKind kind : {FieldQuestKind::Hunting, FieldQuestKind::Capture}) {
        NpcStage s(kind);
        s.Accept();
        EnemyDieResult& foe = s.Dummy({0, 0, 3}, 10, 100);
        s.Run(0.2f);
        ASSERT_EQ(s.player->targetEnemy.get(), &foe.gameObject());
        // The hero and the dog stand by: only the NPC's shot hurts the foe.
        s.player->SetEnabled(false);
        if (s.dog) s.dog->SetEnabled(false);
        const int before = foe.currentHp;
        // The time covers one cool-down plus 4 s for the shot to be made and to arrive.
        EXPECT_TRUE(s.RunUntil([&] { return foe.currentHp < before; }, s.npc->attackTime + 4))
            << static_cast<int>(kind);
    }
}

}  // namespace
}  // namespace vrpg
