#include "core/state/save_system.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/log.h"
#include "tests/core/state/state_fixtures.h"

namespace vrpg {
namespace {

namespace fs = std::filesystem;

struct SaveFiles : ::testing::Test {
    testing::TempFolder folder;
    fs::path PlayerFile() const { return folder.path() / "playersave.sav"; }
    fs::path HexagonFile() const { return folder.path() / "hexagonsave.sav"; }
};

TEST_F(SaveFiles, ASaveLoadsBackEveryField) {
    PlayerState player;
    CopyPlayerData(testing::FixturePlayer(), player);
    HexagonState hexagon;
    CopyHexagonData(testing::FixtureHexagon(), hexagon);
    ASSERT_TRUE(SaveSystem::SaveData(player, folder.path()));
    ASSERT_TRUE(SaveSystem::HexagonSaveData(hexagon, folder.path()));
    EXPECT_EQ(SaveSystem::LoadData(folder.path()), MakePlayerData(player));
    EXPECT_EQ(SaveSystem::HexagonLoadData(folder.path()), testing::FixtureHexagon());
    // Nothing is left beside the two files.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 2);
}

TEST_F(SaveFiles, AMissingFileIsLoggedWithItsPath) {
    LogCapture log;
    EXPECT_FALSE(SaveSystem::LoadData(folder.path()));
    EXPECT_FALSE(SaveSystem::HexagonLoadData(folder.path()));
    EXPECT_EQ(log.Texts(LogLevel::Error),
              (std::vector<std::string>{"Save file not found in" + PlayerFile().string(),
                                        "Save file not found in" + HexagonFile().string()}));
}

// An unreadable file is set aside under a free name, never overwritten, and a save after
// it writes a fresh file.
TEST_F(SaveFiles, AnUnreadableFileIsMovedAsideNotLost) {
    auto damaged = testing::ReadFixtureBytes("saves/truncated.sav");
    auto foreign = testing::ReadFixtureBytes("saves/wrong-class.sav");
    testing::WriteBytes(PlayerFile(), damaged);
    LogCapture log;
    EXPECT_FALSE(SaveSystem::LoadData(folder.path()));
    ASSERT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("Save file " + PlayerFile().string() + " cannot be read"));
    EXPECT_TRUE(log.Contains("moved it to " + PlayerFile().string() + ".damaged"));
    EXPECT_FALSE(fs::exists(PlayerFile()));

    testing::WriteBytes(PlayerFile(), foreign);
    EXPECT_FALSE(SaveSystem::LoadData(folder.path()));
    EXPECT_TRUE(log.Contains("holds a PlayerData2"));
    EXPECT_EQ(testing::ReadBytes(PlayerFile().string() + ".damaged"), damaged);
    EXPECT_EQ(testing::ReadBytes(PlayerFile().string() + ".damaged.1"), foreign);

    PlayerState player;
    ApplyFirstRunDefaults(player, SystemLanguage::Korean);
    ASSERT_TRUE(SaveSystem::SaveData(player, folder.path()));
    EXPECT_EQ(SaveSystem::LoadData(folder.path()), MakePlayerData(player));
}

TEST_F(SaveFiles, AFailedSaveKeepsThePreviousFile) {
    HexagonState hexagon;
    ApplyHexagonDefaults(hexagon);
    ASSERT_TRUE(SaveSystem::HexagonSaveData(hexagon, folder.path()));
    auto before = testing::ReadBytes(HexagonFile());
    // The temporary file cannot be created: a folder stands in its way.
    fs::create_directory(folder.path() / "hexagonsave.sav.tmp");
    hexagon.hexagonWinPoint = 999;
    LogCapture log;
    EXPECT_FALSE(SaveSystem::HexagonSaveData(hexagon, folder.path()));
    EXPECT_TRUE(log.Contains("Could not save " + HexagonFile().string()));
    EXPECT_EQ(testing::ReadBytes(HexagonFile()), before);
}

TEST_F(SaveFiles, AFileFarLargerThanASaveIsRefusedUnread) {
    {
        std::ofstream big(PlayerFile(), std::ios::binary);
        big.seekp(std::streamoff(SaveSystem::kMaxSaveFileBytes));
        big.put('\0');
    }
    LogCapture log;
    EXPECT_FALSE(SaveSystem::LoadData(folder.path()));
    EXPECT_TRUE(log.Contains("more than"));
    EXPECT_TRUE(fs::exists(PlayerFile().string() + ".damaged"));
}

}  // namespace
}  // namespace vrpg
