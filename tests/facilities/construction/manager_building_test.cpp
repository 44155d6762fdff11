// Construction: the window's lines, the checks in order, the 2.5 s job, the opening phase's
// end, the save, and the site a build keeps when the avatar walks off its sign board.
#include "facilities/construction/manager_building.h"

#include <gtest/gtest.h>

#include "core/scene/method_names.h"
#include "core/shell/sound_clip_manager.h"
#include "core/state/player_state.h"
#include "core/state/save_system.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ranked/hexagon_board_controller.h"
#include "tests/village/village_world.h"
#include "village/economy/money_ui_animation.h"
#include "village/opening/guidance_process.h"
#include "village/opening/guidance_text.h"
#include "village/opening/sign_board_controller.h"

namespace vrpg {
namespace {

constexpr float kStep = 0.05f;

struct ConstructionScene : testing::VillageWorld {
    Manager_Building* screen = nullptr;
    GuidanceProcess* guidance = nullptr;
    HexagonBoardController* hexagon = nullptr;
    Button* openButton = nullptr;
    Button* buildButton = nullptr;
    std::vector<SignBoardController*> boards;
    PlayerBaseData& p = player();

    ConstructionScene() { engine.SetFrameStep(kStep); }

    GameObject* Child(GameObject* parent, const char* name, bool shown = true) {
        GameObject* o = NewObject(name, parent ? &parent->transform() : nullptr);
        o->SetActive(shown);
        return o;
    }
    Text& TextOn(GameObject* parent, const char* name) { return Child(parent, name)->AddComponent<Text>(); }
    std::vector<Ref<GameObject>> Sites(const char* name, int count) {
        std::vector<Ref<GameObject>> sites;
        for (int i = 0; i < count; ++i) {
            GameObject* o = Child(nullptr, name);
            Child(o, "Fx", false);
            sites.push_back(o);
        }
        return sites;
    }
    // A sign board at x = 10 * n: the avatar enters it by walking to that point.
    void Board(bool shop, int index, int description) {
        GameObject* o = Child(nullptr, "SignBoard");
        o->transform().SetPosition({10.0f * static_cast<float>(boards.size()), 0, 0});
        auto& trigger = o->AddComponent<BoxCollider>();
        trigger.isTrigger = true;
        trigger.size = {4, 2, 4};
        auto& board = o->AddComponent<SignBoardController>();
        board.isBoardShop = shop;
        board.isBoardHouse = !shop;
        (shop ? board.boardShopIndex : board.boardHouseIndex) = index;
        board.boardDescriptionIndex = description;
        board.buildingButton = screen->buildingButton;
        board.buildingWindow = screen->buildingWindow;
        boards.push_back(&board);
        screen->signBoards.push_back(o);
    }

    // The construction screen on the hub, four sign boards (shops 0 and 2, house sites 5 and
    // 9), the guide markers and the ranked board.
    void BuildScene() {
        Build([this] {
            guidance = &Child(nullptr, "Guidance")->AddComponent<GuidanceProcess>();
            GameObject* caleyMarker = Child(nullptr, "guide_Caley", false);
            auto& caleyTexts = caleyMarker->AddComponent<GuidanceText>();
            caleyTexts.guideText[0] = &TextOn(caleyMarker, "Title");
            caleyTexts.guideText[1] = &TextOn(caleyMarker, "Info");
            guidance->guide_Caley = caleyMarker;
            for (auto& g : guidance->guides) g = Child(nullptr, "guide", false);
            guidance->guides[0]->SetActive(true);

            screen = &hub->AddComponent<Manager_Building>();
            screen->guidance = guidance;
            GameObject* gold = Child(hub, "Image_Gold");
            screen->mAni = &gold->AddComponent<MoneyUIAnimation>();
            screen->blockWindow = Child(hub, "BlockWindow", false);
            screen->cautionWindow = Child(hub, "CautionWindow", false);
            screen->cautionText = &TextOn(screen->cautionWindow.get(), "CautionText");
            GameObject* window = Child(hub, "BuildingWindow", false);
            screen->buildingWindow = window;
            screen->explanation = &TextOn(window, "Explanation");
            for (auto& line : screen->stuffsText) line = &TextOn(window, "Stuff");
            GameObject* make = Child(window, "MakeButton");
            buildButton = &make->AddComponent<Button>();
            buildButton->onClick.BindMethod(*screen, method::kButtonEvent_MakeBuilding);
            screen->buttonText = &TextOn(make, "Label");
            auto& gauge = Child(window, "Gauge")->AddComponent<Image>();
            gauge.type = ImageType::Filled;
            gauge.SetFillAmount(0);
            screen->jobGauge = &gauge;
            GameObject* open = Child(hub, "BuildingButton");
            openButton = &open->AddComponent<Button>();
            openButton->onClick.BindMethod(*screen, method::kButtonEvent_BuildingWindowOpen);
            screen->buildingButton = open;
            screen->shop = Sites("Shop", 13);
            screen->shopRuin = Sites("ShopRuin", 13);
            screen->house = Sites("House", 12);
            screen->houseRuin = Sites("HouseRuin", 12);

            GameObject* board = Child(nullptr, "HexagonBoard");
            board->transform().SetPosition({0, 0, 30});
            auto& hexTrigger = board->AddComponent<BoxCollider>();
            hexTrigger.isTrigger = true;
            hexagon = &board->AddComponent<HexagonBoardController>();
            hexagon->signBoardObj = Child(board, "HexagonSign");
            hexagon->hexagonWindow = Child(nullptr, "HexagonWindow", false);
            hexagon->guidance = guidance;
            screen->hexagonSignBoard = hexagon->signBoardObj;
            screen->hexagonBoardCollider = &hexTrigger;

            Board(true, 0, 300);
            Board(true, 2, 301);
            Board(false, 5, 302);
            Board(false, 9, 303);
        });
        engine.Step();
        TakeSounds();
    }
    void WalkTo(Vector3 at) {
        MoveAvatarTo(at);
        engine.Step();
    }
    // Walks onto board n (from afar), opens the window and presses build.
    void OrderAt(size_t n) {
        WalkTo(kFarAway);
        WalkTo(boards[n]->transform().position());
        ASSERT_TRUE(openButton->Press());
        ASSERT_TRUE(buildButton->Press());
    }
    void Afford(int gold, int wood, int tools) {
        p.currentGold = gold;
        p.wood = wood;
        p.mine_Tool = tools;
    }
    std::string Music() const { return screen->sManager->bgmSource->clip->name; }
    PlayerData Saved() const {
        auto record = SaveSystem::LoadData(folder.path());
        EXPECT_TRUE(record.has_value());
        return record.value_or(PlayerData{});
    }
    std::filesystem::path PlayerFile() const { return folder.path() / SaveSystem::kPlayerFileName; }
    static bool Shown(const Ref<GameObject>& o) { return o->activeSelf(); }
};

TEST_F(ConstructionScene, TheVillageStartsWithItsBuildingsAndInTheOpeningPhaseWithoutSignBoards) {
    p.gameOpeningCheck = 0;
    p.buildingShop[4] = 1;
    p.buildingHouse[7] = 1;
    BuildScene();
    for (int i = 0; i < 13; ++i) {
        EXPECT_EQ(Shown(screen->shop[i]), i == 4) << i;
        EXPECT_EQ(Shown(screen->shopRuin[i]), i != 4) << i;
    }
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(Shown(screen->house[i]), i == 7) << i;
        EXPECT_EQ(Shown(screen->houseRuin[i]), i != 7) << i;
    }
    for (const auto& board : screen->signBoards) EXPECT_FALSE(Shown(board));
    EXPECT_EQ(Music(), "music04");
}

TEST_F(ConstructionScene, AfterTheOpeningPhaseTheSignBoardsStayAndTheMusicIsTheVillages) {
    p.gameOpeningCheck = 1;
    BuildScene();
    for (const auto& board : screen->signBoards) EXPECT_TRUE(Shown(board));
    EXPECT_EQ(Music(), "music00");
}

TEST_F(ConstructionScene, TheWindowListsTheSitesNeedsAgainstWhatIsHeld) {
    p.gameOpeningCheck = 1;
    BuildScene();
    Afford(1000, 3, 50);
    WalkTo(boards[1]->transform().position());  // shop 2: row 2
    EXPECT_TRUE(Shown(screen->buildingButton));
    EXPECT_EQ(screen->shopIndex, 2);
    ASSERT_TRUE(openButton->Press());
    const auto& row = p.GetBuildingData(2);
    EXPECT_EQ(screen->explanation->text, Description(301));
    EXPECT_EQ(screen->stuffsText[0]->text,
              Description(0) + "  <color=#DB2718>1000</color> / " + std::to_string(row.ShopCost));
    EXPECT_EQ(screen->stuffsText[1]->text,
              Description(225) + "  <color=#DB2718>3</color> / " + std::to_string(row.ShopWood));
    EXPECT_EQ(screen->stuffsText[2]->text, Description(198) + "  50 / " + std::to_string(row.ShopTool));
    EXPECT_EQ(screen->buttonText->text, Description(430));
    EXPECT_TRUE(Shown(screen->buildingWindow));
    EXPECT_FALSE(Shown(screen->buildingButton));

    // A house is priced by the houses standing, whichever site it is.
    p.buildingHouseCount = 1;
    WalkTo(boards[3]->transform().position());
    openButton->Press();
    EXPECT_EQ(screen->stuffsText[0]->text,
              Description(0) + "  1000 / " + std::to_string(p.GetBuildingData(1).HouseCost));
}

TEST_F(ConstructionScene, ARefusalShowsTheFirstFailingCheckAndChargesNothing) {
    p.gameOpeningCheck = 1;
    BuildScene();
    const auto& row = p.GetBuildingData(2);
    struct Case {
        int gold, wood, tools, refusal;
    };
    const Case cases[] = {
        {row.ShopCost - 1, 0, 0, 16},
        {row.ShopCost, row.ShopWood - 1, row.ShopTool, 17},
        {row.ShopCost, row.ShopWood, row.ShopTool - 1, 17},
    };
    for (const Case& c : cases) {
        Afford(c.gold, c.wood, c.tools);
        OrderAt(1);
        EXPECT_TRUE(Shown(screen->cautionWindow));
        EXPECT_EQ(screen->cautionText->text, Description(c.refusal));
        EXPECT_FALSE(screen->isBuilding());
        // While the caution window is up a press does nothing, even with enough of everything.
        Afford(99999, 999, 999);
        buildButton->Press();
        EXPECT_FALSE(screen->isBuilding());
        EXPECT_EQ(p.currentGold, 99999);
        screen->cautionWindow->SetActive(false);
    }
    EXPECT_TRUE(TakeSounds().empty());
}

TEST_F(ConstructionScene, TheFirstBuildEndsTheOpeningPhaseChargesAtTheGaugesEndAndSaves) {
    p.gameOpeningCheck = 0;
    BuildScene();
    const auto& row = p.GetBuildingData(2);
    Afford(row.ShopCost, row.ShopWood, row.ShopTool);
    // Caley's line shows the first site's board.
    screen->signBoards[1]->SetActive(true);
    OrderAt(1);
    EXPECT_TRUE(screen->isBuilding());
    EXPECT_TRUE(Shown(screen->blockWindow));
    EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"effect12"}));
    EXPECT_EQ(p.currentGold, row.ShopCost);  // nothing charged yet
    buildButton->Press();                    // a second press while it runs is ignored

    engine.RunSeconds(2.4f);
    EXPECT_TRUE(screen->isBuilding());
    EXPECT_FALSE(std::filesystem::exists(PlayerFile()));
    EXPECT_EQ(p.gameOpeningCheck, 0);
    engine.RunSeconds(0.2f);
    EXPECT_FALSE(screen->isBuilding());
    EXPECT_EQ(screen->jobGauge->fillAmount(), 0);

    EXPECT_EQ(p.gameOpeningCheck, 1);
    EXPECT_EQ(p.gameInfoCheck, 1);
    EXPECT_FALSE(Shown(guidance->guides[0]));
    for (const auto& board : screen->signBoards) EXPECT_TRUE(Shown(board));
    EXPECT_EQ(Music(), "music00");
    EXPECT_TRUE(Shown(screen->hexagonSignBoard));
    EXPECT_TRUE(screen->hexagonBoardCollider->enabled());

    EXPECT_FALSE(Shown(screen->buildingWindow));
    EXPECT_FALSE(Shown(screen->blockWindow));
    EXPECT_TRUE(Shown(screen->shop[2]));
    EXPECT_TRUE(screen->shop[2]->transform().Find("Fx")->gameObject().activeSelf());
    EXPECT_FALSE(Shown(screen->shopRuin[2]));
    EXPECT_EQ(p.buildingShop[2], 1);
    EXPECT_EQ((std::array{p.currentGold, p.wood, p.mine_Tool}), (std::array{0, 0, 0}));
    // Shop 0 still stands unbuilt: Caley's marker brings the news.
    ASSERT_TRUE(Shown(guidance->guide_Caley));
    auto* caley = guidance->guide_Caley->GetComponent<GuidanceText>();
    EXPECT_EQ(caley->guideText[0]->text, Description(486));
    EXPECT_EQ(caley->guideText[1]->text, Description(487));
    // The next shop of the guide list: shop 3.
    EXPECT_TRUE(Shown(guidance->guides[2]));

    const PlayerData saved = Saved();
    EXPECT_EQ(saved.gameOpeningCheck, 1);
    EXPECT_EQ(saved.gameInfoCheck, 1);
    EXPECT_EQ(saved.buildingShop[2], 1);
    EXPECT_EQ(saved.currentGold, 0);
}

TEST_F(ConstructionScene, TheRankedBoardOpensToTouchWithoutAReload) {
    p.gameOpeningCheck = 0;
    BuildScene();
    const auto& row = p.GetBuildingData(0);
    Afford(row.ShopCost, row.ShopWood, row.ShopTool);
    WalkTo(hexagon->transform().position());
    EXPECT_FALSE(Shown(hexagon->hexagonWindow));
    screen->signBoards[0]->SetActive(true);
    OrderAt(0);
    engine.RunSeconds(2.6f);
    ASSERT_EQ(p.gameOpeningCheck, 1);
    WalkTo(hexagon->transform().position());
    EXPECT_TRUE(Shown(hexagon->hexagonWindow));  // locked below level 10
}

TEST_F(ConstructionScene, WalkingOffTheSignBoardClosesTheWindowButTheBuildFinishesOnItsSite) {
    p.gameOpeningCheck = 1;
    BuildScene();
    const auto& row = p.GetBuildingData(0);
    Afford(row.HouseCost + 10, row.HouseWood, row.HouseTool);
    OrderAt(2);  // house site 5, the first house: row 0
    WalkTo(kFarAway);
    EXPECT_FALSE(Shown(screen->buildingWindow));
    EXPECT_FALSE(screen->isHouse);
    EXPECT_TRUE(screen->isBuilding());
    engine.RunSeconds(2.6f);
    EXPECT_FALSE(screen->isBuilding());
    EXPECT_FALSE(Shown(screen->blockWindow));
    EXPECT_EQ(p.buildingHouse[5], 1);
    EXPECT_TRUE(Shown(screen->house[5]));
    EXPECT_EQ(p.buildingHouseCount, 1);
    EXPECT_EQ(p.currentGold, 10);
    EXPECT_EQ(Saved().buildingHouse[5], 1);
}

TEST_F(ConstructionScene, ABuiltSitesBoardChargesNothingAgain) {
    p.gameOpeningCheck = 1;
    p.buildingShop[2] = 1;
    BuildScene();
    Afford(99999, 999, 999);
    OrderAt(1);
    EXPECT_FALSE(screen->isBuilding());
    EXPECT_FALSE(Shown(screen->blockWindow));
    engine.RunFrames(60);
    EXPECT_EQ(p.currentGold, 99999);
    EXPECT_EQ(p.wood, 999);
    EXPECT_FALSE(std::filesystem::exists(PlayerFile()));
}

TEST_F(ConstructionScene, HousesArePricedByCountUpToTheTwelfth) {
    p.gameOpeningCheck = 1;
    BuildScene();
    boards[2]->boardHouseIndex = 0;
    for (int built = 0; built < 12; ++built) {
        boards[2]->boardHouseIndex = built;
        const auto& row = p.GetBuildingData(built);
        Afford(row.HouseCost, row.HouseWood, row.HouseTool);
        OrderAt(2);
        ASSERT_TRUE(screen->isBuilding()) << built;
        engine.RunSeconds(2.6f);
        EXPECT_EQ((std::array{p.currentGold, p.wood, p.mine_Tool}), (std::array{0, 0, 0})) << built;
    }
    EXPECT_EQ(p.buildingHouseCount, 12);
    EXPECT_EQ(p.buildingHouse, (std::array<int, 12>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
}

}  // namespace
}  // namespace vrpg
