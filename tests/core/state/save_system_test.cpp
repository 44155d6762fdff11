#include "core/state/save_system.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "core/state/save_status.h"
#include "engine/core/log.h"
#include "engine/io/file_io.h"
#include "tests/core/state/state_fixtures.h"

namespace vrpg {
namespace {

namespace fs = std::filesystem;

struct SaveFiles : ::testing::Test {
    testing::TempFolder folder;
    fs::path PlayerFile() const { return folder.path() / "playersave.sav"; }
    fs::path HexagonFile() const { return folder.path() / "hexagonsave.sav"; }
    // Every file set aside from the player file, oldest name first.
    std::vector<fs::path> SetAside() const {
        std::vector<fs::path> out;
        for (auto& e : fs::directory_iterator(folder.path()))
            if (e.path().filename().string().starts_with("playersave.sav.damaged")) out.push_back(e.path());
        std::sort(out.begin(), out.end());
        return out;
    }
    // True when some file in the folder holds exactly these bytes.
    bool SomeFileHolds(const std::vector<uint8_t>& bytes) const {
        for (auto& e : fs::directory_iterator(folder.path()))
            if (e.is_regular_file() && testing::ReadBytes(e.path()) == bytes) return true;
        return false;
    }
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
    EXPECT_TRUE(log.Contains("moved it to " + PlayerFile().string() + ".damaged-"));
    EXPECT_FALSE(fs::exists(PlayerFile()));

    testing::WriteBytes(PlayerFile(), foreign);
    EXPECT_FALSE(SaveSystem::LoadData(folder.path()));
    EXPECT_TRUE(log.Contains("holds a PlayerData2"));
    auto aside = SetAside();
    ASSERT_EQ(aside.size(), 2u);
    EXPECT_TRUE(SomeFileHolds(damaged));
    EXPECT_TRUE(SomeFileHolds(foreign));

    PlayerState player;
    ApplyFirstRunDefaults(player, SystemLanguage::Korean);
    ASSERT_TRUE(SaveSystem::SaveData(player, folder.path()));
    EXPECT_EQ(SaveSystem::LoadData(folder.path()), MakePlayerData(player));
}

// The ranked save takes the same path as the player's: set aside, logged, nothing lost, and
// a save after it writes a fresh file beside what was set aside.
TEST_F(SaveFiles, AnUnreadableRankedSaveIsMovedAsideToo) {
    auto damaged = testing::ReadFixtureBytes("saves/truncated.sav");
    testing::WriteBytes(HexagonFile(), damaged);
    LogCapture log;
    EXPECT_FALSE(SaveSystem::HexagonLoadData(folder.path()));
    EXPECT_TRUE(log.Contains("moved it to " + HexagonFile().string() + ".damaged-"));
    EXPECT_FALSE(fs::exists(HexagonFile()));
    EXPECT_TRUE(SomeFileHolds(damaged));
    HexagonState hexagon;
    CopyHexagonData(testing::FixtureHexagon(), hexagon);
    ASSERT_TRUE(SaveSystem::HexagonSaveData(hexagon, folder.path()));
    EXPECT_EQ(SaveSystem::HexagonLoadData(folder.path()), testing::FixtureHexagon());
    EXPECT_TRUE(SomeFileHolds(damaged));
}

// However many damaged files earlier runs set aside, a new one never takes the place of the
// first-run defaults written after it.
TEST_F(SaveFiles, ADamagedFileIsKeptHoweverManyWereSetAsideBefore) {
    auto damaged = testing::ReadFixtureBytes("saves/truncated.sav");
    testing::WriteBytes(PlayerFile(), damaged);
    testing::WriteBytes(PlayerFile().string() + ".damaged", {1});
    for (int i = 1; i < 1000; ++i)
        testing::WriteBytes(PlayerFile().string() + ".damaged." + std::to_string(i), {2});
    LogCapture log;
    EXPECT_FALSE(SaveSystem::LoadData(folder.path()));
    PlayerState player;
    ApplyFirstRunDefaults(player, SystemLanguage::English);
    ASSERT_TRUE(SaveSystem::SaveData(player, folder.path()));
    EXPECT_TRUE(SomeFileHolds(damaged));
    EXPECT_EQ(testing::ReadBytes(PlayerFile().string() + ".damaged"), std::vector<uint8_t>{1});
}

// Whatever sits at a temporary path is neither written through nor in the way; what a killed
// write left is cleared at the next start.
TEST_F(SaveFiles, ThingsAtTheTemporaryPathNeitherBlockNorReceiveTheSave) {
    const fs::path victim = folder.path() / "victim.txt";
    const std::vector<uint8_t> victimBytes{'k', 'e', 'e', 'p'};
    struct Case {
        const char* what;
        void (*put)(const fs::path& tmp, const fs::path& victim);
    };
    const Case cases[] = {
        {"a link to another file",
         [](const fs::path& tmp, const fs::path& v) { fs::create_symlink(v, tmp); }},
        {"a folder", [](const fs::path& tmp, const fs::path&) { fs::create_directory(tmp); }},
        {"a file of ours from a killed write",
         [](const fs::path& tmp, const fs::path&) {
             testing::WriteBytes(tmp, {9, 9});
             testing::WriteBytes(tmp.string() + ".Ab3dEf", {9});
         }},
    };
    for (const Case& c : cases) {
        testing::WriteBytes(victim, victimBytes);
        const fs::path tmp = HexagonFile().string() + ".tmp";
        c.put(tmp, victim);
        HexagonState hexagon;
        ApplyHexagonDefaults(hexagon);
        hexagon.hexagonWinPoint = 7;
        EXPECT_TRUE(SaveSystem::HexagonSaveData(hexagon, folder.path())) << c.what;
        EXPECT_EQ(testing::ReadBytes(victim), victimBytes) << c.what;
        auto loaded = SaveSystem::HexagonLoadData(folder.path());
        ASSERT_TRUE(loaded) << c.what;
        EXPECT_EQ(loaded->hexagonWinPoint, 7) << c.what;
        // Only the folder stays: a load clears our own leftovers and links, never a folder.
        EXPECT_EQ(fs::exists(fs::symlink_status(tmp)), fs::is_directory(fs::symlink_status(tmp))) << c.what;
        EXPECT_FALSE(fs::exists(tmp.string() + ".Ab3dEf")) << c.what;
        fs::remove_all(tmp);
    }
}

TEST_F(SaveFiles, AFailedSaveKeepsThePreviousFileAndTheStatusTellsWhenItWorksAgain) {
    SaveStatus status;
    HexagonState hexagon;
    ApplyHexagonDefaults(hexagon);
    ASSERT_TRUE(SaveSystem::HexagonSaveData(hexagon, folder.path(), &status));
    EXPECT_EQ(SaveNoticeText(status, 0), "");
    auto before = testing::ReadBytes(HexagonFile());
    // The folder went away under the game (a removed card, say): nothing can be written.
    const fs::path gone = folder.path() / "gone";
    fs::create_directory(gone);
    fs::copy_file(HexagonFile(), gone / "hexagonsave.sav");
    fs::rename(gone, folder.path() / "elsewhere");
    hexagon.hexagonWinPoint = 999;
    LogCapture log;
    EXPECT_FALSE(SaveSystem::HexagonSaveData(hexagon, gone, &status));
    EXPECT_TRUE(log.Contains("Could not save " + (gone / "hexagonsave.sav").string()));
    EXPECT_EQ(testing::ReadBytes(folder.path() / "elsewhere" / "hexagonsave.sav"), before);
    EXPECT_EQ(SaveNoticeText(status, 10), kSaveFailingNotice);
    fs::rename(folder.path() / "elsewhere", gone);
    ASSERT_TRUE(SaveSystem::HexagonSaveData(hexagon, gone, &status));
    const double back = status.recoveredAt();
    EXPECT_EQ(SaveNoticeText(status, back), kSaveWorksAgainNotice);
    EXPECT_EQ(SaveNoticeText(status, back + kSaveWorksAgainSeconds), "");

    // A file that could be neither read nor set aside is never saved over.
    testing::WriteBytes(PlayerFile(), {1, 2, 3});
    status.Protect(PlayerFile());
    PlayerState player;
    EXPECT_FALSE(SaveSystem::SaveData(player, folder.path(), &status));
    EXPECT_EQ(testing::ReadBytes(PlayerFile()), (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ(SaveNoticeText(status, 30), kSaveProtectedNotice);
}

// The edges of the file system: a FIFO in the save's place must not hold start-up, and a
// file-size limit must fail the save, not end the game.
TEST_F(SaveFiles, AFifoInTheSavesPlaceIsSetAsideAtOnce) {
    ASSERT_EQ(::mkfifo(PlayerFile().c_str(), 0600), 0);
    LogCapture log;
    EXPECT_FALSE(SaveSystem::LoadData(folder.path()));  // returns: nothing waits for a writer
    EXPECT_TRUE(log.Contains("not a regular file"));
    EXPECT_FALSE(fs::exists(fs::symlink_status(PlayerFile())));
    ASSERT_EQ(SetAside().size(), 1u);
    EXPECT_TRUE(fs::is_fifo(SetAside().front()));
}

TEST_F(SaveFiles, AWritePastTheFileSizeLimitIsAFailedSave) {
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        file_io::IgnoreFileSizeLimitSignal();
        rlimit limit{16, 16};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        PlayerState player;
        ApplyFirstRunDefaults(player, SystemLanguage::English);
        Log::SetSink(nullptr);
        bool saved = SaveSystem::SaveData(player, folder.path());
        ::_exit(saved ? 3 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_FALSE(fs::exists(PlayerFile()));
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
    EXPECT_EQ(SetAside().size(), 1u);

    // Nor is one written: the game would refuse it on the next start.
    std::vector<uint8_t> huge(SaveSystem::kMaxSaveFileBytes + 1, 0);
    std::string error;
    EXPECT_FALSE(SaveSystem::WriteSaveFile(HexagonFile(), huge, &error));
    EXPECT_NE(error.find("more than"), std::string::npos);
    EXPECT_FALSE(fs::exists(HexagonFile()));
}

}  // namespace
}  // namespace vrpg
