// Guide markers: which shop marker shows after the opening phase, and that the opening phase
// leaves the markers to Caley and the first build.
#include "village/opening/guidance_process.h"

#include <gtest/gtest.h>

#include "tests/support/game_fixture.h"

namespace vrpg {
namespace {

TEST(GuideOrder, TheNextMarkerIsTheFirstUnbuiltShopOfTheGuideList) {
    struct Case {
        const char* what;
        std::vector<int> built;  // shop indexes built
        int marker;              // expected guide index, -1 none
    };
    const Case cases[] = {
        {"nothing built: shop 2 first", {}, 1},
        {"only shop 0 built", {0}, 1},
        {"shops 2 and 3 built, shop 1 not", {2, 3}, 3},
        {"shop 1 built out of turn is skipped", {1, 2}, 2},
        {"every guided shop built, shop 0 not", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, -1},
        {"only shop 11 left", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12}, 12},
    };
    for (const Case& c : cases) {
        std::array<int, 13> shops{};
        for (int s : c.built) shops[s] = 1;
        EXPECT_EQ(NextShopGuide(ShopsInGuideOrder(shops)), c.marker) << c.what;
    }
}

struct GuidanceScene : testing::GameFixture {
    GuidanceProcess* guidance = nullptr;
    PlayerBaseData& p = player();

    void Build() {
        guidance = &engine.NewObject("Guidance")->AddComponent<GuidanceProcess>();
        guidance->guide_Caley = MakeWindow("guide_Caley");
        for (int i = 0; i < kGuideCount; ++i) guidance->guides[i] = engine.NewObject("guide");
    }
    std::vector<int> Shown() const {
        std::vector<int> shown;
        for (int i = 0; i < kGuideCount; ++i)
            if (guidance->guides[i]->activeSelf()) shown.push_back(i);
        return shown;
    }
};

TEST_F(GuidanceScene, AfterTheOpeningPhaseOnlyTheNextShopsMarkerAndTheFirstSitesShow) {
    p.gameOpeningCheck = 1;
    p.buildingShop[0] = p.buildingShop[2] = p.buildingShop[3] = 1;
    Build();
    engine.Step();
    // guides[0] is the first site's marker: left as the scene had it.
    EXPECT_EQ(Shown(), (std::vector<int>{0, 3}));
    EXPECT_EQ(guidance->makeShopsCheck[1], 1);
    EXPECT_EQ(guidance->makeShopsCheck[3], 0);
}

TEST_F(GuidanceScene, DuringTheOpeningPhaseTheMarkersStayAsTheSceneHasThem) {
    p.gameOpeningCheck = 0;
    Build();
    engine.Step();
    EXPECT_EQ(Shown().size(), static_cast<size_t>(kGuideCount));
    EXPECT_EQ(guidance->pdata.get(), &p);
}

}  // namespace
}  // namespace vrpg
