// Caley, Albert and the dog: wandering, stopping for the avatar, their lines in and after the
// opening phase, Caley's markers, and the villager windows of their npc ids.
#include "prefabs/opening_characters.h"

#include <gtest/gtest.h>

#include <set>

#include "facilities/construction/manager_building.h"
#include "tests/village/village_world.h"
#include "village/opening/guidance_process.h"
#include "village/villagers/albert_fsm.h"
#include "village/villagers/caley_fsm.h"
#include "village/villagers/dog_fsm.h"

namespace vrpg {
namespace {

// The centre comes first, then one point 4 units away on each side along x and z: around (40, 0,
// 0) they are (44, 0, 0), (40, 0, 4), (36, 0, 0) and (40, 0, -4).
WanderPoints PointsAround(Vector3 c) {
    return {c, c + Vector3(4, 0, 0), c + Vector3(0, 0, 4), c + Vector3(-4, 0, 0), c + Vector3(0, 0, -4)};
}

// The pointers stay null until BuildCharacters has run, so each test calls it before anything
// else. The centres lie 40 units apart and the points reach 4 units out, so the walking areas
// never come closer than 32 units and a talk with one character does not involve another.
struct CharactersTest : testing::VillageWorld {
    GuidanceProcess* guidance = nullptr;
    Manager_Building* building = nullptr;
    CaleyFSM* caley = nullptr;
    AlbertFSM* albert = nullptr;
    Dog_FSM* dog = nullptr;

    // The three characters far apart, with the markers and the first sign board.
    void BuildCharacters(int openingCheck) {
        // Set before the objects are built, because the phase decides what is shown from the
        // start: guide_Caley is expected on with 0 and off with 1.
        player().gameOpeningCheck = openingCheck;
        Build([this] {
            guidance = &NewObject("Guidance")->AddComponent<GuidanceProcess>();
            guidance->guide_Caley = NewObject("guide_Caley");
            // The guides start switched off, so an active guides[0] later on must come from a
            // talk.
            for (auto& g : guidance->guides) {
                g = NewObject("guide");
                g->SetActive(false);
            }
            building = &hub->AddComponent<Manager_Building>();
            GameObject* board = NewObject("SignBoard");
            building->signBoards.push_back(board);
            caley = &BuildCaley(PointsAround({0, 0, 0}), guidance);
            albert = &BuildAlbert(PointsAround({40, 0, 0}));
            dog = &BuildDog(PointsAround({80, 0, 0}));
        });
        avatar->guidance = guidance;
        engine.Step();
    }
    // Puts the avatar 1.5 units from the character: the talk starts, and from the next frame
    // on the character asks for its windows.
    void WalkUpTo(const Component& c) {
        MoveAvatarTo(c.transform().position() + Vector3(1.5f, 0, 0));
        engine.Step();
        engine.Step();
    }
    void WalkAway() {
        MoveAvatarTo(kFarAway);
        engine.Step();
        engine.Step();
    }
    // Only for characters that have a bubble: the result of Find is dereferenced, and the dog has
    // no such child, which is why its test calls Find itself.
    GameObject* Bubble(const Component& c) const {
        return &c.transform().Find("SpeechBubble_Canvas")->gameObject();
    }
    // Both ends are included, so Lines(15, 19) reads five rows.
    std::set<std::string> Lines(int first, int last) {
        std::set<std::string> out;
        for (int row = first; row <= last; ++row) out.insert(player().GetNpcDialog(row));
        return out;
    }
    static bool Shown(const Ref<GameObject>& o) { return o->activeSelf(); }
};

TEST_F(CharactersTest, DuringTheOpeningPhaseEveryTalkWithCaleyPointsToTheFirstSite) {
    BuildCharacters(0);
    EXPECT_TRUE(Shown(guidance->guide_Caley));
    // The second pass proves that the talk repeats. The markers are switched off by hand at the
    // end of each pass, otherwise the second one would succeed on what the first left on.
    for (int talk = 0; talk < 2; ++talk) {
        WalkUpTo(*caley);
        ASSERT_TRUE(caley->isTalkToPlayer) << talk;
        // Still 1 on the second pass, so entries must not pile up from talk to talk.
        EXPECT_EQ(avatar->DialogCaley.size(), 1u);
        EXPECT_TRUE(Bubble(*caley)->activeSelf());
        EXPECT_EQ(BubbleText(Bubble(*caley)), player().GetNpcDialog(111));
        EXPECT_FALSE(Shown(guidance->guide_Caley));
        EXPECT_TRUE(Shown(building->signBoards[0]));
        EXPECT_TRUE(Shown(guidance->guides[0]));
        // The info window opens, the quest board's window does not yet.
        EXPECT_TRUE(windows->isStateShow);
        EXPECT_FALSE(windows->isTrafficShow);
        WalkAway();
        EXPECT_FALSE(caley->isTalkToPlayer);
        EXPECT_FALSE(Bubble(*caley)->activeSelf());
        // The markers her line showed stay on; the next talk shows them again anyway.
        guidance->guides[0]->SetActive(false);
        building->signBoards[0]->SetActive(false);
    }
}

TEST_F(CharactersTest, AfterTheOpeningPhaseCaleySpeaksHerOwnLinesAndOpensTheQuestBoardsWindow) {
    BuildCharacters(1);
    EXPECT_FALSE(Shown(guidance->guide_Caley));
    const std::set<std::string> lines = Lines(15, 19);
    std::set<std::string> heard;
    // Enough talks to hear the lines vary: with an even, independent pick among five, twelve equal
    // ones would have a chance of 1 in 5^11, about 1 in 49 million.
    for (int talk = 0; talk < 12; ++talk) {
        WalkUpTo(*caley);
        ASSERT_TRUE(caley->isTalkToPlayer);
        heard.insert(BubbleText(Bubble(*caley)));
        EXPECT_TRUE(windows->isTrafficShow);
        EXPECT_FALSE(Shown(guidance->guides[0]));
        WalkAway();
    }
    for (const std::string& line : heard) EXPECT_TRUE(lines.count(line)) << line;
    // Asks for variety only; not all five lines have to turn up.
    EXPECT_GT(heard.size(), 1u);
}

TEST_F(CharactersTest, AlbertSaysRow108InTheOpeningPhaseAndHisOwnLinesAfterIt) {
    BuildCharacters(0);
    WalkUpTo(*albert);
    ASSERT_TRUE(albert->isTalkToPlayer);
    EXPECT_EQ(avatar->DialogAlbert.size(), 1u);
    EXPECT_EQ(BubbleText(Bubble(*albert)), player().GetNpcDialog(108));
    WalkAway();
    // The phase changes with Albert already built, so his next talk must choose by the current
    // value and not by one kept from the start.
    player().gameOpeningCheck = 1;
    const std::set<std::string> lines = Lines(65, 69);
    for (int talk = 0; talk < 5; ++talk) {
        WalkUpTo(*albert);
        EXPECT_TRUE(lines.count(BubbleText(Bubble(*albert))));
        WalkAway();
    }
}

TEST_F(CharactersTest, TheDogHasNoBubbleButItsWindowsOpenByItsId) {
    BuildCharacters(1);
    EXPECT_EQ(dog->transform().Find("SpeechBubble_Canvas"), nullptr);
    WalkUpTo(*dog);
    ASSERT_TRUE(dog->isTalkToPlayer);
    EXPECT_EQ(avatar->DialogDog.size(), 1u);
    EXPECT_TRUE(windows->isStateShow);
    EXPECT_TRUE(windows->isTrafficShow);
    WalkAway();
    EXPECT_FALSE(dog->isTalkToPlayer);
    EXPECT_FALSE(windows->isStateShow);
}

TEST_F(CharactersTest, AWalkingCharacterStopsForTheAvatarAndRestsFacingItWhileTheTalkLasts) {
    BuildCharacters(1);
    ASSERT_TRUE(RunUntil([&] { return albert->state == CharacterMotion::Walk; }, 10));
    // Lets the walk get under way, so that the stop happens between two points.
    engine.RunSeconds(0.3f);
    // Set by hand so that the check for false below shows that the talk cleared it.
    avatar->isMove = true;
    WalkUpTo(*albert);
    EXPECT_TRUE(avatar->isTalk);
    EXPECT_TRUE(avatar->isArrive);
    EXPECT_FALSE(avatar->isMove);
    engine.Step();
    EXPECT_EQ(albert->state, CharacterMotion::Idle);
    const Vector3 at = albert->transform().position();
    // Much longer than the 4 s allowed for walking again once the avatar has left, so a rest that
    // ran out during the talk would show as a changed position.
    engine.RunSeconds(8);
    EXPECT_EQ(albert->transform().position(), at);
    // The avatar stands on the +x side, so facing it means a forward x near 1; 0.99 allows about 8
    // degrees.
    EXPECT_GT(albert->transform().forward().x, 0.99f);
    WalkAway();
    ASSERT_TRUE(RunUntil([&] { return albert->state == CharacterMotion::Walk; }, 4));
}

TEST_F(CharactersTest, AWalkToThePointItStandsOnEndsAtOnceAndANewRestBegins) {
    BuildCharacters(1);
    const Vector3 here = dog->transform().position();
    // With all points on the dog's own spot, the test does not depend on which one is picked next.
    for (auto& point : dog->wayPoints) point->transform().SetPosition(here);
    ASSERT_TRUE(RunUntil([&] { return dog->state == CharacterMotion::Walk; }, 4));
    engine.Step();
    EXPECT_EQ(dog->state, CharacterMotion::Idle);
    EXPECT_EQ(dog->transform().position(), here);
    // A full rest of 3 s before the next walk.
    engine.RunSeconds(2.9f);
    // Checked 0.1 s before the rest is due to end.
    EXPECT_EQ(dog->state, CharacterMotion::Idle);
}

}  // namespace
}  // namespace vrpg
