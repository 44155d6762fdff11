#include "app/terminal/go_to_aid.h"

#include <gtest/gtest.h>

namespace vrpg {
namespace {

MapMark Mark(std::string name, MapKind kind, float right, float up) {
    MapMark m;
    m.name = name;
    m.caption = name;
    m.kind = kind;
    m.right = right;
    m.up = up;
    m.at = {right, 0, up};
    return m;
}

TEST(GoToAid, CyclesNearestFirstThroughWhatIsWorthReachingEvenOfOneName) {
    FrontView view;
    view.map = {Mark("Item", MapKind::Item, 1, 1), Mark("Golem", MapKind::Ally, 2, 0),
                Mark("Item", MapKind::Item, 0, 3), Mark("HouseA", MapKind::House, 4, 0),
                Mark("GateFx", MapKind::GateOpen, 0, 40)};
    GoToAid aid;
    std::vector<float> ups;
    for (int i = 0; i < 4; ++i) {
        aid.Choose(view, 1);
        ASSERT_NE(aid.Chosen(view), nullptr);
        ups.push_back(aid.Chosen(view)->up);
    }
    // Both pick-ups, then the gate, then round again; the ally and the house are skipped.
    EXPECT_EQ(ups, (std::vector<float>{1, 3, 40, 1}));
    aid.Choose(view, -1);
    EXPECT_EQ(aid.Chosen(view)->up, 40);
}

// The goal the game points to is the first choice, however many villagers stand nearer.
TEST(GoToAid, TheGoalTheGamePointsToComesFirst) {
    FrontView view;
    for (int i = 0; i < 15; ++i)
        view.map.push_back(Mark("Villager" + std::to_string(i), MapKind::Villager, 1, 1.0f + i));
    view.map.push_back(Mark("CaleyGuide", MapKind::Guide, 0, 30));
    GoToAid aid;
    aid.Choose(view, 1);
    ASSERT_NE(aid.Chosen(view), nullptr);
    EXPECT_EQ(aid.Chosen(view)->name, "CaleyGuide");
    aid.Choose(view, 1);
    EXPECT_EQ(aid.Chosen(view)->name, "Villager0");  // then nearest first
}

TEST(GoToAid, WalksTowardTheChosenThingAndStopsWithinReach) {
    FrontView view;
    view.map = {Mark("Caley", MapKind::Villager, 3, 4)};
    GoToAid aid;
    aid.Go();  // nothing chosen: no walk
    EXPECT_FALSE(aid.walking());
    aid.Choose(view, 1);
    aid.Go();
    std::optional<Vector2> toward = aid.Steer(view);
    ASSERT_TRUE(toward);
    EXPECT_NEAR(toward->x, 0.6f, 1e-5f);
    EXPECT_NEAR(toward->y, 0.8f, 1e-5f);
    // She walks on; the walk follows her, then ends within talking reach.
    view.map = {Mark("Caley", MapKind::Villager, 1.2f, 0.9f)};
    EXPECT_FALSE(aid.Steer(view));
    EXPECT_FALSE(aid.walking());
    // A pick-up is walked closer to, into its reach.
    view.map = {Mark("Item", MapKind::Item, 1.2f, 0.9f)};
    aid.Choose(view, 1);
    aid.Go();
    EXPECT_TRUE(aid.Steer(view));
    // Gone from sight: the walk ends.
    view.map.clear();
    EXPECT_FALSE(aid.Steer(view));
    EXPECT_FALSE(aid.walking());
}

}  // namespace
}  // namespace vrpg
