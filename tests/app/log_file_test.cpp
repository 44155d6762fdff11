/*
 * Checks the text LogFile puts on disk, how it moves full files aside, and the small repair
 * ReadableLogText makes to a message. The tests pass the time in as seconds since 1970, so the
 * stamps are the same on each run, and read the files back whole.
 */
#include "app/terminal/log_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace vrpg {
namespace {

namespace fs = std::filesystem;

std::string Slurp(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

struct LogFileTest : ::testing::Test {
    // Each test its own folder: ctest runs them side by side.
    fs::path dir =
        fs::temp_directory_path() /
        ("vrpg-log-file-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    LogFileTest() {
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~LogFileTest() override { fs::remove_all(dir); }
};

TEST_F(LogFileTest, LinesAreTimeStampedOneRecordPerLineWithControlsEscaped) {
    {
        // The inner block destroys the log, and so closes its file, before the text is read back.
        LogFile log(dir);
        ASSERT_TRUE(log.isOpen());
        log.Write({LogLevel::Error, "Save file not found in/data/playersave.sav"}, 0);
        // 86400 seconds are one day and 3661 are 1 h 1 min 1 s, hence 1970-01-02 01:01:01. The
        // newline becomes a blank, keeping the record on one line.
        log.Write({LogLevel::Warning, "two\nlines \x1B[2J"}, 86400 + 3661);
        log.Write({LogLevel::Info, "application quit"}, 86400 + 3661);
    }
    EXPECT_EQ(Slurp(dir / kLogFileName),
              "1970-01-01 00:00:00Z error: Save file not found in /data/playersave.sav\n"
              "1970-01-02 01:01:01Z warning: two lines \\x1B[2J\n"
              "1970-01-02 01:01:01Z application quit\n");
}

TEST_F(LogFileTest, AFullFileMovesAsideKeepingTwoOlderOnes) {
    // 100 letters and a newline make 101 bytes, already over the limit of 100.
    std::ofstream(dir / kLogFileName) << std::string(100, 'x') << "\n";
    LogFile log(dir, 100);  // full already: moved aside at the start
    EXPECT_TRUE(fs::exists(dir / "village-rpg.log.1"));
    // Each line takes 28 or 29 bytes, 338 in all, so the file fills up several times and the
    // oldest ones have to go.
    for (int i = 0; i < 12; ++i) log.Write({LogLevel::Info, "line " + std::to_string(i)}, 0);
    EXPECT_TRUE(fs::exists(dir / "village-rpg.log.2"));
    EXPECT_FALSE(fs::exists(dir / "village-rpg.log.3"));
    // The newest line is in the current file, which stays under the limit plus one line.
    std::string current = Slurp(dir / kLogFileName);
    EXPECT_NE(current.find("line 11"), std::string::npos);
    EXPECT_LT(current.size(), 100u + 40u);
}

TEST(ReadableLogText, OnlyAMissingBlankAfterNotFoundInIsAdded) {
    EXPECT_EQ(ReadableLogText("Save file not found in/a/b"), "Save file not found in /a/b");
    EXPECT_EQ(ReadableLogText("Save file not found in /a/b"), "Save file not found in /a/b");
    EXPECT_EQ(ReadableLogText("nothing to mend"), "nothing to mend");
}

}  // namespace
}  // namespace vrpg
