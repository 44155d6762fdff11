// The ranked board in the village: hidden in the opening phase, locked below level 10, and an
// enter button from level 10 that needs the network.
#include "ranked/hexagon_board_controller.h"

#include <gtest/gtest.h>

#include "core/scene/method_names.h"
#include "core/state/save_system.h"
#include "engine/app/application.h"
#include "engine/physics/collider.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "tests/village/village_world.h"
#include "village/opening/guidance_process.h"

namespace vrpg {
namespace {

// The board stands at the origin; the avatar starts far from it.
struct BoardScene : testing::VillageWorld {
    HexagonBoardController* board = nullptr;
    BoxCollider* trigger = nullptr;
    GuidanceProcess* guidance = nullptr;
    Button* enter = nullptr;
    bool lobbyLoaded = false;
    // A reference to the live player data, so a test's change is what the board reads and the
    // board's change is what the test sees.
    PlayerBaseData& p = player();

    BoardScene() {
        // The lobby is registered with a loader that only sets a flag, so a scene change can be
        // observed without building the real lobby.
        engine.scenes().Register(kRankedLobbyScene, "HexagonLobby", [this] { lobbyLoaded = true; });
    }

    GameObject* Child(GameObject* parent, const char* name, bool shown) {
        GameObject* o = NewObject(name, parent ? &parent->transform() : nullptr);
        o->SetActive(shown);
        return o;
    }
    // A fresh board (and markers) read the state at its first frame.
    void BuildBoard(int openingCheck, int level, int activeCheck = 0) {
        // The state must be written before the board exists, because the board decides between
        // hidden, locked and open in its first frame. The avatar is also moved away first, so that
        // this frame does not count as walking onto the board.
        p.gameOpeningCheck = openingCheck;
        p.currentLevel = level;
        p.hexagonActiveCheck = activeCheck;
        MoveAvatarTo(kFarAway);
        Build([this] {
            guidance = &NewObject("Guidance")->AddComponent<GuidanceProcess>();
            guidance->guide_Hexagon = Child(nullptr, "guide_Hexagon", false);
            GameObject* root = NewObject("HexagonBoard");
            trigger = &root->AddComponent<BoxCollider>();
            trigger->isTrigger = true;
            // The trigger reaches 1 unit from the origin on each side, so Walk({}) puts the avatar
            // inside it and kFarAway takes it out.
            trigger->size = {2, 2, 2};
            board = &root->AddComponent<HexagonBoardController>();
            board->guidance = guidance;
            board->hexagonFx = Child(root, "Fx", false);
            board->signBoardObj = Child(root, "Sign", true);
            // The window and the enter button are built visible on purpose: if they are hidden
            // after the first frame, the board must have hidden them.
            board->hexagonWindow = Child(nullptr, "LockedWindow", true);
            for (auto& line : board->boardText)
                line = &Child(board->hexagonWindow.get(), "Line", true)->AddComponent<Text>();
            board->hexagonButton = Child(nullptr, "EnterButton", true);
            enter = &board->hexagonButton->AddComponent<Button>();
            // The button is bound by method name, so pressing it also checks that the name
            // resolves to the board's handler.
            enter->onClick.BindMethod(*board, method::kButtonEvent_GoHexagonBattle);
            board->cautionWindow = Child(nullptr, "Caution", false);
            board->cautionText =
                &Child(board->cautionWindow.get(), "CautionText", true)->AddComponent<Text>();
        });
        // Runs the first frame, in which the board makes its decision.
        engine.Step();
    }
    // The frame after the move lets the trigger notice that the avatar entered or left.
    void Walk(Vector3 to) {
        MoveAvatarTo(to);
        engine.Step();
    }
    static bool Shown(const Ref<GameObject>& o) { return o->activeSelf(); }
    std::filesystem::path PlayerFile() const { return folder.path() / SaveSystem::kPlayerFileName; }
};

TEST_F(BoardScene, TheFirstFrameDecidesHiddenLockedOrOpen) {
    struct Case {
        const char* what;
        int opening, level, active;
        bool sign, collider, fx, guide, open;
    };
    // The opening phase outranks the level: at level 20 even the sign and the trigger are off.
    // Level 9 keeps the trigger, since the locked notice depends on it. The guide marker appears
    // only while the open board has never been entered, which is why the level 30 row lacks it.
    const Case cases[] = {
        {"opening phase, even at level 20", 0, 20, 0, false, false, false, false, false},
        {"level 9", 1, 9, 0, true, true, false, false, false},
        {"level 10, never entered", 1, 10, 0, false, true, true, true, true},
        {"level 30, entered before", 1, 30, 1, false, true, true, false, true},
    };
    for (const Case& c : cases) {
        // Each call points the members at newly built objects, so the checks below read this
        // case's board.
        BuildBoard(c.opening, c.level, c.active);
        EXPECT_EQ(Shown(board->signBoardObj), c.sign) << c.what;
        EXPECT_EQ(trigger->enabled(), c.collider) << c.what;
        EXPECT_EQ(Shown(board->hexagonFx), c.fx) << c.what;
        EXPECT_EQ(Shown(guidance->guide_Hexagon), c.guide) << c.what;
        EXPECT_EQ(board->isCheck, c.open) << c.what;
        EXPECT_FALSE(Shown(board->hexagonButton)) << c.what;
        EXPECT_FALSE(Shown(board->hexagonWindow)) << c.what;
    }
}

TEST_F(BoardScene, DuringTheOpeningPhaseWalkingOntoTheBoardDoesNothing) {
    // Level 10 would be enough to open the board, so only the opening phase can be what keeps it
    // silent.
    BuildBoard(0, 10);
    Walk({});
    EXPECT_FALSE(Shown(board->hexagonButton));
    EXPECT_FALSE(Shown(board->hexagonWindow));
}

TEST_F(BoardScene, BelowLevelTenTheBoardShowsTheLockedNoticeUntilTheNextVillageLoad) {
    BuildBoard(1, 9);
    Walk({});
    ASSERT_TRUE(Shown(board->hexagonWindow));
    EXPECT_EQ(board->boardText[0]->text, Description(412));
    EXPECT_EQ(board->boardText[1]->text, Description(413));
    EXPECT_FALSE(Shown(board->hexagonButton));
    Walk(kFarAway);
    EXPECT_FALSE(Shown(board->hexagonWindow));
    // Reaching level 10 in the same visit does not open it.
    p.currentLevel = 10;
    // The level is now 10, but the board still acts on what it decided in its first frame and
    // shows the notice instead of the button.
    Walk({});
    EXPECT_TRUE(Shown(board->hexagonWindow));
    EXPECT_FALSE(Shown(board->hexagonButton));
}

TEST_F(BoardScene, TheEnterButtonNeedsTheNetworkThenMarksTheModeAndLoadsTheLobby) {
    BuildBoard(1, 10);
    Walk({});
    ASSERT_TRUE(Shown(board->hexagonButton));
    EXPECT_FALSE(Shown(board->hexagonWindow));

    Application::Current().SetInternetReachability(NetworkReachability::NotReachable);
    // Press reports that the button took the click even though the handler then refuses for lack
    // of a network.
    EXPECT_TRUE(enter->Press());
    engine.Step();
    EXPECT_TRUE(Shown(board->cautionWindow));
    EXPECT_EQ(board->cautionText->text, Description(442));
    EXPECT_FALSE(board->isNetwork);
    // A refused attempt must not mark the mode as entered, or the guide marker would be missing on
    // the next visit.
    EXPECT_EQ(p.hexagonActiveCheck, 0);
    EXPECT_FALSE(lobbyLoaded);

    // Mobile data counts as a network too; Wi-Fi is not required.
    Application::Current().SetInternetReachability(NetworkReachability::CarrierDataNetwork);
    enter->Press();
    // These are checked before the next frame because the handler sets them during the press. The
    // scene change is checked only after a step.
    EXPECT_TRUE(board->isNetwork);
    EXPECT_EQ(p.hexagonActiveCheck, 1);
    EXPECT_FALSE(Shown(guidance->guide_Hexagon));
    engine.Step();
    EXPECT_TRUE(lobbyLoaded);
    EXPECT_EQ(engine.activeSceneIndex(), kRankedLobbyScene);
    // Nothing is saved on the way in.
    EXPECT_FALSE(std::filesystem::exists(PlayerFile()));
}

TEST_F(BoardScene, LeavingTheOpenBoardTakesTheEnterButtonAway) {
    BuildBoard(1, 12);
    Walk({});
    ASSERT_TRUE(Shown(board->hexagonButton));
    Walk(kFarAway);
    EXPECT_FALSE(Shown(board->hexagonButton));
}

}  // namespace
}  // namespace vrpg
