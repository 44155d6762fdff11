/*
 * Builds the state object inside a real Engine, with a temporary folder as the persistent data
 * path, and checks what it loads, keeps and saves. Loading happens while the object is being
 * built, so the tests place save files in the folder before they load a scene or instantiate the
 * prefab. After that they read the live state through the DataManager instance or the object's
 * components, and decode the files again to see what was written. Expected states come from the
 * same fixtures, taken through the same copy and clamp steps as a load.
 */
#include "core/state/data_manager.h"

#include <gtest/gtest.h>

#include "core/scene/method_names.h"
#include "core/state/loaded_ranges.h"
#include "core/state/record_stream.h"
#include "core/state/save_system.h"
#include "core/state/state_settings.h"
#include "core/state/test_level_up_button.h"
#include "engine/app/application.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "tests/core/state/state_fixtures.h"
#include "tests/support/shipped_content.h"

namespace vrpg {
namespace {

namespace fs = std::filesystem;

// The fixture as the game holds it after a load: its values that pick no existing table row
// (the fixture is full of random ints) are brought into the tables' range.
PlayerState FixturePlayerState() {
    PlayerState p;
    CopyPlayerData(testing::FixturePlayer(), p);
    // The clamp works in place on the copied state, so it has to come after the copy. Without it
    // the expected state would keep the fixture's raw out-of-range numbers and could not equal a
    // loaded one.
    ClampLoadedPlayer(p, *testing::ShippedTables());
    return p;
}
// No clamp here: the expected hexagon state is the plain copy, and fields the record does not
// carry keep their defined values.
HexagonState FixtureHexagonState() {
    HexagonState h;
    CopyHexagonData(testing::FixtureHexagon(), h);
    return h;
}

// Looks the state object up as screens do when they are created.
class StateFinder : public Component {
    VRPG_COMPONENT(StateFinder)
    void Awake() override {
        // Stays null when no object carries the tag. The count is taken at the same moment, so it
        // tells whether the screen could have met two state objects.
        if (GameObject* o = FindWithTag(kDataManagerTag)) found = o->GetComponent<PlayerBaseData>();
        tagged = FindGameObjectsWithTag(kDataManagerTag).size();
    }
    PlayerBaseData* found = nullptr;
    size_t tagged = 0;
};

// The folder is declared before the engine, so it is destroyed after it and the data path exists
// for as long as the engine does. The finder is null until scene 2 has been built.
struct StateObject : ::testing::Test {
    testing::TempFolder folder;
    Engine engine;
    StateFinder* finder = nullptr;

    StateObject() {
        // Set before any scene is loaded, because the state object reads its files from this path
        // while it is being built.
        engine.Service<Application>().SetPersistentDataPath(folder.path().string());
        testing::UseShippedContent(engine);
        auto buildStateObject = [] { BuildStateObject(*NewObject("DataManager")); };
        engine.scenes().Register(0, "TitleScene", buildStateObject);
        // A later scene with its own copy of the state object and a screen that looks it up.
        engine.scenes().Register(2, "Village", [this, buildStateObject] {
            // The screen is created ahead of the scene's own state object, so what it finds should
            // be the object carried over from scene 0.
            finder = &NewObject("Screen")->AddComponent<StateFinder>();
            buildStateObject();
        });
    }
    fs::path PlayerFile() const { return folder.path() / SaveSystem::kPlayerFileName; }
    fs::path HexagonFile() const { return folder.path() / SaveSystem::kHexagonFileName; }
    // Stores the fixture under the name the save system looks for. Call it before LoadSceneNow, or
    // the load finds no file.
    void PutFixture(const char* fixture, const fs::path& as) {
        testing::WriteBytes(as, testing::ReadFixtureBytes(std::string("saves/") + fixture));
    }
    template <class Record>
    Record OnDisk(const fs::path& file, const RecordLayout<Record>& layout) {
        std::string error;
        auto r = DecodeRecord(testing::ReadBytes(file), layout, &error);
        // Throwing lets a missing or unreadable file end the test with the decoder's message, as
        // googletest reports an uncaught exception as a failure.
        if (!r) throw std::runtime_error(error);
        return *r;
    }
    // Goes through the instance on each call, so a scene holding the state object must have been
    // loaded first.
    PlayerBaseData& Player() { return *DataManager::Instance()->_playerData; }
    HexagonBaseData& Hexagon() { return *DataManager::Instance()->_hexagonData; }
};

TEST_F(StateObject, LoadsBothFilesAndOutlivesEveryLaterCopy) {
    PutFixture("player-seed1.sav", PlayerFile());
    PutFixture("hexagon-seed1.sav", HexagonFile());
    EXPECT_EQ(DataManager::Instance(), nullptr);
    LogCapture log;
    engine.LoadSceneNow(0);
    DataManager* first = DataManager::Instance();
    ASSERT_NE(first, nullptr);
    // The cast narrows the component to its state part, so the comparison covers the game values
    // and nothing else of the component.
    EXPECT_EQ(static_cast<const PlayerState&>(Player()), FixturePlayerState());
    EXPECT_EQ(static_cast<const HexagonState&>(Hexagon()), FixtureHexagonState());

    // Changed in memory and not saved, so finding 12345 after the scene change shows that the
    // first object still holds the state. A reload would bring back the fixture's gold.
    Player().currentGold = 12345;
    // A copy that loaded anything would now log the missing files.
    fs::remove(PlayerFile());
    fs::remove(HexagonFile());
    engine.LoadSceneNow(2);
    // Runs one frame, so the tag count further down describes what is left after the frame and not
    // just the moment of loading.
    engine.Step();
    EXPECT_EQ(DataManager::Instance(), first);
    ASSERT_NE(finder, nullptr);
    EXPECT_EQ(finder->found, first->_playerData);
    EXPECT_EQ(finder->tagged, 1u);
    EXPECT_EQ(Player().currentGold, 12345);
    EXPECT_EQ(engine.FindGameObjectsWithTag(kDataManagerTag).size(), 1u);
    // Only the fixture's out-of-range values are logged (once each), nothing of the copy.
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    for (const std::string& line : log.Texts(LogLevel::Warning))
        EXPECT_NE(line.find(" outside "), std::string::npos);
}

TEST_F(StateObject, FirstRunLogsBothMissingFilesThenTheDefaultsWriteThem) {
    LogCapture log;
    engine.LoadSceneNow(0);
    // Comparing the whole list fixes both number and order: the player file is tried first, then
    // the hexagon file, and there is no third error.
    EXPECT_EQ(log.Texts(LogLevel::Error),
              (std::vector<std::string>{"Save file not found in" + PlayerFile().string(),
                                        "Save file not found in" + HexagonFile().string()}));
    ASSERT_EQ(Player().gameInfoCheck, 0);
    // Has to be set before DataInitialize, which turns the device language into a code: Japanese
    // gives 3, while English would give 2.
    engine.Service<Application>().SetSystemLanguage(SystemLanguage::Japanese);
    Player().DataInitialize();
    Hexagon().HexagonDataInitialize();
    EXPECT_EQ(Player().selectLanguage, 3);
    // The load found no file, so being able to decode one now shows that DataInitialize also
    // saved.
    EXPECT_EQ(OnDisk(PlayerFile(), PlayerDataLayout()), MakePlayerData(Player()));
    HexagonData hexagon = OnDisk(HexagonFile(), HexagonDataLayout());
    EXPECT_EQ(hexagon.hexagonFirstStartCheck, 0);
    EXPECT_EQ(hexagon.hexagonEntryAmount, 5);
    EXPECT_EQ(hexagon.hexagonFriendlySockets, std::vector<int32_t>(11, 5));
    engine.LoadSceneNow(2);
    EXPECT_EQ(DataManager::Instance()->_playerData, &Player());
}

TEST(StateObjectStartUp, AMissingOrForeignFileLeavesItsStateAsDefinedAndGoesOn) {
    struct Case {
        const char* player;   // fixture put as the player file, or none
        const char* hexagon;  // likewise
        bool playerLoaded, hexagonLoaded;
    };
    // Between them the cases cover an absent file, a record of another class and a cut-off stream.
    // In the second the player file fails while the hexagon file must still load, so one failure
    // may not stop the other.
    const Case cases[] = {
        {"player-seed1.sav", nullptr, true, false},
        {"wrong-class.sav", "hexagon-seed1.sav", false, true},
        {"truncated.sav", "wrong-class.sav", false, false},
    };
    for (const auto& c : cases) {
        // A new folder and engine for each case keep an earlier case's file from standing in for
        // one that should be absent.
        testing::TempFolder own;
        Engine e;
        e.Service<Application>().SetPersistentDataPath(own.path().string());
        testing::UseShippedContent(e);
        if (c.player)
            testing::WriteBytes(own.path() / SaveSystem::kPlayerFileName,
                                testing::ReadFixtureBytes(std::string("saves/") + c.player));
        if (c.hexagon)
            testing::WriteBytes(own.path() / SaveSystem::kHexagonFileName,
                                testing::ReadFixtureBytes(std::string("saves/") + c.hexagon));
        LogCapture log;
        auto* o = e.Instantiate(MakePrefab("DataManager", BuildStateObject));
        auto& player = *o->GetComponent<PlayerBaseData>();
        auto& hexagon = *o->GetComponent<HexagonBaseData>();
        // Equality is compared with the flag, so a state that loads when it should not fails just
        // like one that does not load.
        EXPECT_EQ(static_cast<const PlayerState&>(player) == FixturePlayerState(), c.playerLoaded)
            << c.player;
        EXPECT_EQ(static_cast<const HexagonState&>(hexagon) == FixtureHexagonState(), c.hexagonLoaded)
            << c.player;
        // Being different from the fixture is not enough after a failed load: the state must equal
        // a freshly defined one, so a partly read record may not leak into it.
        if (!c.playerLoaded) {
            EXPECT_EQ(static_cast<const PlayerState&>(player), PlayerState{}) << c.player;
        }
        if (!c.hexagonLoaded) {
            EXPECT_EQ(static_cast<const HexagonState&>(hexagon), HexagonState{}) << c.player;
        }
        // Each file that fails logs exactly one error, whatever the reason: the first case gives 0
        // + 1 = 1, the last 1 + 1 = 2.
        EXPECT_EQ(log.Count(LogLevel::Error), int(!c.playerLoaded) + int(!c.hexagonLoaded)) << c.player;
    }
}

TEST_F(StateObject, TheLevelUpButtonSetsFourValuesAndSavesBoth) {
    LogCapture log;
    engine.LoadSceneNow(0);
    // The starting values differ from what the button sets, so both a change and the lack of one
    // are visible: level goes from 3 to 15, while experience must stay 77 and health 640.
    Player().currentLevel = 3;
    Player().currentExp = 77;
    Player().currentHp = 640;
    Hexagon().hexagonEntryAmount = 3;
    Hexagon().hexagonWinPoint = 42;
    auto& button = NewObject("LevelUp")->AddComponent<TestLevelUpButton>();
    // The second press shows that the values are set and not added: gold is still 100000, not
    // 200000.
    for (int press = 0; press < 2; ++press) {
        ASSERT_TRUE(button.CallMethod(method::kButtonEvent_TestLevelUp));
        EXPECT_EQ(Player().currentLevel, 15);
        EXPECT_EQ(Player().currentGold, 100000);
        EXPECT_EQ(Player().currentSpiritExp, 100000);
        EXPECT_EQ(Player().currentExp, 77);
        EXPECT_EQ(Player().currentHp, 640);
        EXPECT_EQ(Hexagon().hexagonEntryAmount, 100);
        // No save file was put in the folder, so the press itself must have written both.
        // Comparing whole records also covers values the checks above leave out, such as the win
        // points.
        EXPECT_EQ(OnDisk(PlayerFile(), PlayerDataLayout()), MakePlayerData(Player()));
        EXPECT_EQ(OnDisk(HexagonFile(), HexagonDataLayout()), MakeHexagonData(Hexagon()));
    }
}

}  // namespace
}  // namespace vrpg

namespace vrpg {
namespace {

TEST(StateObjectTables, TheInstanceHoldsTheShippedTablesAndItsGettersFollowTheLanguageCode) {
    testing::TempFolder folder;
    Engine engine;
    engine.Service<Application>().SetPersistentDataPath(folder.path().string());
    testing::UseShippedContent(engine);
    EXPECT_EQ(DataManager::Instance(), nullptr);
    BuildStateObject(*NewObject("DataManager"));
    DataManager& dm = *DataManager::Instance();
    EXPECT_EQ(dm.questData.RowCount(), testing::ShippedTables()->questData.RowCount());
    PlayerBaseData& p = *dm._playerData;
    const auto& row = dm.descriptionData.Row(414);
    struct Case {
        int code;
        const std::string& expected;
    };
    // Case keeps a reference, so the empty text needs a name and a lifetime longer than the table.
    // The other references point into the row held by the instance.
    static const std::string none;
    // Codes 1 to 3 pick a column. 0 and 4 lie just outside that range and must give an empty text,
    // not a neighbouring language.
    const Case cases[] = {{1, row.desKor}, {2, row.desEng}, {3, row.desJap}, {0, none}, {4, none}};
    for (const Case& c : cases) {
        p.selectLanguage = c.code;
        EXPECT_EQ(p.GetDescription(414), c.expected) << c.code;
    }
    // The comparisons above would also hold if the column were empty, so this makes sure there is
    // a real text to find.
    p.selectLanguage = 2;
    EXPECT_FALSE(p.GetDescription(414).empty());
    // Quest numbers count from 0 and match the row index, while hero levels count from 1, so level
    // 1 reads row 0.
    EXPECT_EQ(p.GetQuestData(0).TargetAmount, dm.questData.Row(0).TargetAmount);
    EXPECT_EQ(p.GetPlayerData(1).MaxExp, dm.playerData.Row(0).MaxExp);
}

}  // namespace
}  // namespace vrpg
