// The avatar's talks: who becomes the partner, when the talk ends, the talk lines, and the
// avatar's outfit.
#include "village/village_player.h"

#include <set>

#include "core/equipment/equipment_manager.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "prefabs/village_characters.h"
#include "tests/village/village_world.h"
#include "village/opening/guidance_process.h"
#include "village/villagers/npc_fsm.h"

namespace vrpg {
namespace {

// Ten points 3 units apart along x, from 0 to 27, all at depth z. Villagers given different z
// values walk parallel lines and so keep at least that distance from each other.
std::vector<Vector3> Route(float z) {
    std::vector<Vector3> r;
    for (int i = 0; i < 10; ++i) r.push_back({i * 3.0f, 0, z});
    return r;
}

// A partner of another kind, as Caley or a crop plot joins the avatar.
class StandingPartner : public Component, public TalkPartner {
    VRPG_COMPONENT(StandingPartner)
};

// Adds a villager builder and walk-up and walk-away helpers to the village world. Each helper ends
// with one step, so a test sees the avatar's and the villager's reaction to the new position as
// soon as the helper returns.
struct TalkTest : testing::VillageWorld {
    // The villager gets npcID 9, no home and its own talk rows [first, end), so 20 and 21 leave
    // row 20 as the single line. The pointer is filled inside the build batch, and the step
    // afterwards lets the scene start place the villager on its route.
    NPCFSM* Villager(const std::string& name, float z, int first = 20, int end = 25) {
        NPCFSM* v = nullptr;
        Build([&] { v = &BuildVillager(nullptr, {name, 9, first, end, false, true, Route(z)}); });
        engine.Step();
        return v;
    }
    // Brings the avatar next to the villager and lets the talk start.
    void WalkUpTo(NPCFSM& v, float gap = 1.5f) {
        // The gap is measured along +x from where the villager stands now, even in mid-walk. The
        // default of 1.5 lies inside the 2 unit talk reach.
        MoveAvatarTo(v.transform().position() + Vector3(gap, 0, 0));
        engine.Step();
    }
    void WalkAway() {
        MoveAvatarTo(kFarAway);
        engine.Step();
    }
    // Collects the rows [first, end) as a set, because a talk may pick any line of its range and
    // tests can only ask for membership.
    std::set<std::string> Lines(int first, int end) {
        std::set<std::string> out;
        for (int row = first; row < end; ++row) out.insert(player().GetNpcDialog(row));
        return out;
    }
};

TEST_F(TalkTest, AVillagerNearTheAvatarStopsTurnsAndHoldsTheTalkUpToTwoUnits) {
    NPCFSM& v = *Villager("Tom", 20);
    // Waits until the villager is walking, so that the talk has a walk to interrupt. With a
    // resting villager the later Idle check would pass without proving anything.
    ASSERT_TRUE(RunUntil([&] { return v.state != CharacterMotion::Idle; }, 10));
    avatar->isMove = true;  // the stick is dragging
    WalkUpTo(v);
    EXPECT_TRUE(v.isTalkToPlayer);
    EXPECT_TRUE(avatar->isTalk);
    EXPECT_TRUE(avatar->isArrive);
    EXPECT_FALSE(avatar->isMove);
    ASSERT_EQ(avatar->DialogNPC.size(), 1u);
    EXPECT_TRUE(windows->isStateShow);
    // The talk flags are up after the first step, but the state is read one step later, once the
    // walk routine has had a resume in which to end.
    engine.Step();
    EXPECT_EQ(v.state, CharacterMotion::Idle);  // the walk ended
    const Vector3 at = v.transform().position();
    // A free villager rests at most 6 seconds, so 8 seconds without movement show that the talk is
    // holding it, not an ordinary rest.
    engine.RunSeconds(8);
    EXPECT_EQ(v.transform().position(), at);      // rests in place while talking
    EXPECT_GT(v.transform().forward().x, 0.99f);  // facing the avatar on its +x side

    // The reach includes its limit: 1.9 and exactly 2.0 keep the talk, while 2.01 below ends it.
    for (float gap : {1.9f, 2.0f}) {
        MoveAvatarTo(at + Vector3(gap, 0, 0));
        engine.Step();
        EXPECT_TRUE(avatar->isTalk) << gap;
    }
    MoveAvatarTo(at + Vector3(2.01f, 0, 0));
    engine.Step();
    EXPECT_FALSE(avatar->isTalk);
    EXPECT_FALSE(v.isTalkToPlayer);
    EXPECT_TRUE(avatar->DialogNPC.empty());
    EXPECT_FALSE(avatar->target);
    EXPECT_FALSE(windows->isStateShow);
    engine.Step();
    EXPECT_FALSE(v.bubbleShown());
    ASSERT_TRUE(RunUntil([&] { return v.state != CharacterMotion::Idle; }, 10));  // roams on
}

TEST_F(TalkTest, EndingATalkWithCaleyReleasesHerAndHidesHerGuideMarker) {
    GameObject* caley = engine.NewObject("Caley");
    caley->transform().SetPosition({10, 0, 10});
    auto& partner = caley->AddComponent<StandingPartner>();
    GameObject* marker = engine.NewObject("guide_Caley");
    avatar->guidance = &engine.NewObject("Guidance")->AddComponent<GuidanceProcess>();
    avatar->guidance->guide_Caley = marker;
    // Caley joins the avatar as every partner does.
    MoveAvatarTo({11, 0, 10});
    // StandingPartner has no behaviour of its own, so the test joins by hand: it enters itself in
    // the list, raises its own flag and then the avatar's. The avatar stands 1 unit away, inside
    // the reach, so the next step keeps the talk.
    avatar->DialogCaley.emplace_back(&partner);
    partner.isTalkToPlayer = true;
    avatar->isTalk = true;
    engine.Step();
    // The test never sets target; the avatar's step derives it from the partner list.
    EXPECT_EQ(avatar->target.get(), caley);
    EXPECT_TRUE(marker->activeSelf());
    WalkAway();
    EXPECT_FALSE(partner.isTalkToPlayer);
    EXPECT_TRUE(avatar->DialogCaley.empty());
    EXPECT_FALSE(marker->activeSelf());
}

TEST_F(TalkTest, ASecondVillagerInReachWaitsUntilTheFirstTalkEnds) {
    NPCFSM& a = *Villager("Ann", 20);
    NPCFSM& b = *Villager("Bob", 21.5f);
    // Hold both still at their first points.
    a.transform().SetPosition({0, 0, 20});
    // From the avatar's spot at (0.5, 20.5) Ann is about 0.71 away and Bob about 1.12, so both are
    // within reach and only the rule of one partner at a time can keep one out.
    b.transform().SetPosition({0, 0, 21.5f});
    MoveAvatarTo({0.5f, 0, 20.5f});
    engine.RunFrames(3);
    // Adding the two flags accepts either villager as the partner, since the order in which they
    // are updated is not what is tested.
    EXPECT_EQ(a.isTalkToPlayer + b.isTalkToPlayer, 1);
    ASSERT_EQ(avatar->DialogNPC.size(), 1u);
}

TEST_F(TalkTest, AVillagerWhoTakesOverInTheFrameTheLastTalkEndedGetsItsOwnWindows) {
    // The windows need the labels to show a villager's name.
    GameObject* info = engine.NewObject("npcStateWindow");
    windows->npcStateWindow = info;
    windows->npcName = &MakeText("npcName", info);
    windows->npcTrafficWindow = engine.NewObject("npcTrafficWindow");
    windows->npcSmithyWindow = engine.NewObject("npcSmithyWindow");
    NPCFSM& a = *Villager("Ann", 20);
    NPCFSM& b = *Villager("Bob", 30);
    // In traffic mode the villager's npcID decides the window: 9 opens the traffic window and 8
    // the smithy window. The two IDs must differ, or the change of partner would not show. The
    // routes lie 10 units apart, so the avatar can never reach both.
    a.isTrafficMode = b.isTrafficMode = true;
    b.npcID = 8;
    WalkUpTo(a);
    engine.Step();
    ASSERT_EQ(windows->npcName->text, player().GetNpcName(9));
    ASSERT_TRUE(windows->npcTrafficWindow->activeSelf());
    // One step takes the avatar from Ann to Bob: Ann's talk ends and Bob's starts at once.
    WalkUpTo(b);
    EXPECT_TRUE(b.isTalkToPlayer);
    EXPECT_EQ(windows->npcName->text, player().GetNpcName(8));
    EXPECT_TRUE(windows->npcSmithyWindow->activeSelf());
    EXPECT_FALSE(windows->npcTrafficWindow->activeSelf());
    // A further step shows that the end of Ann's talk does not close Bob's windows late.
    engine.Step();
    EXPECT_TRUE(windows->npcStateWindow->activeSelf());
    EXPECT_TRUE(windows->npcSmithyWindow->activeSelf());
}

TEST_F(TalkTest, TalkLinesComeFromTheOpeningRowsOrTheVillagersOwnRange) {
    NPCFSM& v = *Villager("Tom", 20, 20, 21);
    player().gameOpeningCheck = 0;
    // While gameOpeningCheck is 0 the line comes from rows 109 and 110, whatever the villager's
    // own range holds.
    const std::set<std::string> opening = Lines(109, 111);
    std::set<std::string> heard;
    // Twelve talks give both opening lines time to turn up. If they are equally likely, one stays
    // unheard in about 1 run of 2048.
    for (int talk = 0; talk < 12; ++talk) {
        WalkUpTo(v);
        ASSERT_TRUE(v.bubbleShown());
        heard.insert(BubbleText(v.speechBubble.get()));
        WalkAway();
        // One more step after the talk ends lets the bubble go, so the next round reads a new line
        // and not the old one.
        engine.Step();
    }
    EXPECT_EQ(heard, opening);
    player().gameOpeningCheck = 1;
    for (int talk = 0; talk < 4; ++talk) {
        WalkUpTo(v);
        EXPECT_EQ(BubbleText(v.speechBubble.get()), player().GetNpcDialog(20));
        WalkAway();
        engine.Step();
    }
}

TEST_F(TalkTest, APeddlersAdvertGivesWayToTheTalkLineAndComesBackAtTheNextRest) {
    NPCFSM& v = *Villager("Tom", 20);
    v.isTrafficMode = true;
    const std::set<std::string> adverts = Lines(101, 104);
    // The advert is put up by a rest, so the test waits for one instead of expecting the bubble at
    // once.
    ASSERT_TRUE(RunUntil([&] { return v.bubbleShown(); }, 15));
    EXPECT_TRUE(adverts.count(BubbleText(v.speechBubble.get())));
    WalkUpTo(v);
    EXPECT_TRUE(Lines(20, 25).count(BubbleText(v.speechBubble.get())));
    WalkAway();
    engine.Step();
    // The talk's end leaves the bubble hidden; the advert has to wait for a later rest to raise it
    // again.
    EXPECT_FALSE(v.bubbleShown());
    ASSERT_TRUE(RunUntil([&] { return v.bubbleShown(); }, 15));
    EXPECT_TRUE(adverts.count(BubbleText(v.speechBubble.get())));
}

TEST_F(TalkTest, TheAvatarWearsItsOutfitAndFindsTheNewAnimatorAfterARemount) {
    EXPECT_EQ(avatar->foodCount, 0);
    Transform* body = avatar->transform().Find("PlayerMesh");
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(avatar->ani.get(), body->gameObject().GetComponent<Animator>());
    auto* eq = hub->GetComponent<Equipment_Manager>();
    EXPECT_EQ(eq->weaponPoint->transform().GetChild(0)->gameObject().name(), "StartingSword");
    EXPECT_EQ(eq->shieldPoint->transform().GetChild(0)->gameObject().name(), "StartingShield");

    LogCapture log;
    eq->MountingCharacter(3);
    eq->MountingWeapon(1, 4);
    eq->MountingShield(2);
    engine.Step();  // the old body goes at the end of this frame
    // Find looks the body up by name, and the new body carries the same name as the old one. The
    // frames let the old one disappear first, so that the lookup below can only meet the new body.
    engine.RunFrames(3);
    EXPECT_EQ(log.Texts(LogLevel::Info), (std::vector<std::string>{"장비 교체"}));
    Transform* newBody = avatar->transform().Find("PlayerMesh");
    EXPECT_EQ(avatar->ani.get(), newBody->gameObject().GetComponent<Animator>());
    // AniRun works through avatar->ani, so reading the flags back shows that the remounted
    // animator is the one being driven.
    avatar->AniRun();
    EXPECT_TRUE(avatar->ani->GetBool("isRun"));
    EXPECT_FALSE(avatar->ani->GetBool("isIdle"));
}

}  // namespace
}  // namespace vrpg
