// The ranked board in the village: hidden in the opening phase, locked below level 10, and an
// enter button from level 10 that needs the network.
#include "ranked/hexagon_board_controller.h"

#include <gtest/gtest.h>

#include "engine/app/application.h"
#include "engine/physics/collider.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "tests/village/opening/opening_fixture.h"
#include "village/opening/guidance_process.h"

namespace vrpg {
namespace {

const Vector3 kFarAway{50, 0, 0};

struct Board : testing::OpeningWorld {
    HexagonBoardController* board = nullptr;
    BoxCollider* trigger = nullptr;
    GuidanceProcess* guidance = nullptr;
    GameObject* avatar = nullptr;
    Button* enter = nullptr;
    bool lobbyLoaded = false;

    void Build(int openingCheck, int level, int activeCheck = 0) {
        pdata->gameOpeningCheck = openingCheck;
        pdata->currentLevel = level;
        pdata->hexagonActiveCheck = activeCheck;
        engine.scenes().Register(kRankedLobbyScene, "HexagonLobby", [this] { lobbyLoaded = true; });

        guidance = &Object("Guidance")->AddComponent<GuidanceProcess>();
        guidance->guide_Hexagon = Object("guide_Hexagon", false);

        GameObject* root = Object("HexagonBoard");
        trigger = &root->AddComponent<BoxCollider>();
        trigger->isTrigger = true;
        trigger->size = {2, 2, 2};
        board = &root->AddComponent<HexagonBoardController>();
        board->guidance = guidance;
        board->hexagonFx = Object("Fx", false);
        board->signBoardObj = Object("Sign", true);
        board->hexagonWindow = Object("LockedWindow", true);
        for (auto& line : board->boardText) line = &Object("Line", true, board->hexagonWindow.get())->AddComponent<Text>();
        board->hexagonButton = Object("EnterButton", true);
        enter = &board->hexagonButton->AddComponent<Button>();
        enter->onClick.BindMethod(*board, "ButtonEvent_GoHexagonBattle");
        board->cautionWindow = Object("Caution", false);
        board->cautionText = &Object("CautionText", true, board->cautionWindow.get())->AddComponent<Text>();

        avatar = Object("Avatar");
        avatar->SetTag("Player");
        avatar->AddComponent<BoxCollider>();
        avatar->transform().SetPosition(kFarAway);
        engine.Step();
    }
    void Walk(Vector3 to) {
        avatar->transform().SetPosition(to);
        engine.Step();
    }
    bool Shown(const Ref<GameObject>& o) const { return o->activeSelf(); }
};

struct BoardScene : ::testing::Test, Board {};

TEST(Board, TheFirstFrameDecidesHiddenLockedOrOpen) {
    struct Case {
        const char* what;
        int opening, level, active;
        bool sign, collider, fx, guide, open;
    };
    const Case cases[] = {
        {"opening phase, even at level 20", 0, 20, 0, false, false, false, false, false},
        {"level 9", 1, 9, 0, true, true, false, false, false},
        {"level 10, never entered", 1, 10, 0, false, true, true, true, true},
        {"level 30, entered before", 1, 30, 1, false, true, true, false, true},
    };
    for (const Case& c : cases) {
        Board s;
        s.Build(c.opening, c.level, c.active);
        EXPECT_EQ(s.Shown(s.board->signBoardObj), c.sign) << c.what;
        EXPECT_EQ(s.trigger->enabled(), c.collider) << c.what;
        EXPECT_EQ(s.Shown(s.board->hexagonFx), c.fx) << c.what;
        EXPECT_EQ(s.Shown(s.guidance->guide_Hexagon), c.guide) << c.what;
        EXPECT_EQ(s.board->isCheck, c.open) << c.what;
        EXPECT_FALSE(s.Shown(s.board->hexagonButton)) << c.what;
        EXPECT_FALSE(s.Shown(s.board->hexagonWindow)) << c.what;
    }
}

TEST_F(BoardScene, DuringTheOpeningPhaseWalkingOntoTheBoardDoesNothing) {
    Build(0, 10);
    Walk({});
    EXPECT_FALSE(Shown(board->hexagonButton));
    EXPECT_FALSE(Shown(board->hexagonWindow));
}

TEST_F(BoardScene, BelowLevelTenTheBoardShowsTheLockedNoticeUntilTheNextVillageLoad) {
    Build(1, 9);
    Walk({});
    ASSERT_TRUE(Shown(board->hexagonWindow));
    EXPECT_EQ(board->boardText[0]->text, Description(412));
    EXPECT_EQ(board->boardText[1]->text, Description(413));
    EXPECT_FALSE(Shown(board->hexagonButton));
    Walk(kFarAway);
    EXPECT_FALSE(Shown(board->hexagonWindow));
    // Reaching level 10 in the same visit does not open it.
    pdata->currentLevel = 10;
    Walk({});
    EXPECT_TRUE(Shown(board->hexagonWindow));
    EXPECT_FALSE(Shown(board->hexagonButton));
}

TEST_F(BoardScene, TheEnterButtonNeedsTheNetworkThenMarksTheModeAndLoadsTheLobby) {
    Build(1, 10);
    Walk({});
    ASSERT_TRUE(Shown(board->hexagonButton));
    EXPECT_FALSE(Shown(board->hexagonWindow));

    Application::Current().SetInternetReachability(NetworkReachability::NotReachable);
    EXPECT_TRUE(enter->Press());
    engine.Step();
    EXPECT_TRUE(Shown(board->cautionWindow));
    EXPECT_EQ(board->cautionText->text, Description(442));
    EXPECT_FALSE(board->isNetwork);
    EXPECT_EQ(pdata->hexagonActiveCheck, 0);
    EXPECT_FALSE(lobbyLoaded);

    Application::Current().SetInternetReachability(NetworkReachability::CarrierDataNetwork);
    enter->Press();
    EXPECT_TRUE(board->isNetwork);
    EXPECT_EQ(pdata->hexagonActiveCheck, 1);
    EXPECT_FALSE(Shown(guidance->guide_Hexagon));
    engine.Step();
    EXPECT_TRUE(lobbyLoaded);
    EXPECT_EQ(engine.activeSceneIndex(), kRankedLobbyScene);
    // Nothing is saved on the way in.
    EXPECT_FALSE(std::filesystem::exists(PlayerFile()));
}

TEST_F(BoardScene, LeavingTheOpenBoardTakesTheEnterButtonAway) {
    Build(1, 12);
    Walk({});
    ASSERT_TRUE(Shown(board->hexagonButton));
    Walk(kFarAway);
    EXPECT_FALSE(Shown(board->hexagonButton));
}

}  // namespace
}  // namespace vrpg
