#include "app/terminal/local_service.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <regex>

namespace vrpg {
namespace {

namespace fs = std::filesystem;

struct LocalServiceTest : ::testing::Test {
    // Each test its own folder: ctest runs them side by side.
    fs::path dir = fs::temp_directory_path() /
                   ("vrpg-local-service-" +
                    std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    LocalServiceTest() {
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~LocalServiceTest() override { fs::remove_all(dir); }
};

TEST_F(LocalServiceTest, StartsOnAFreeLoopbackPortWithItsDatabaseInTheDataFolderAndStops) {
    LocalService service;
    ASSERT_EQ(service.Start(VRPG_SERVICE_EXE, dir), "");
    EXPECT_TRUE(std::regex_match(service.host(), std::regex(R"(http://127\.0\.0\.1:[0-9]+/)")))
        << service.host();
    EXPECT_TRUE(fs::exists(dir / "service.sqlite"));
    LocalService second;  // a second game on the same machine gets a port of its own
    fs::create_directories(dir / "second");
    ASSERT_EQ(second.Start(VRPG_SERVICE_EXE, dir / "second"), "");
    EXPECT_NE(second.host(), service.host());
    second.Stop();
    service.Stop();
    EXPECT_FALSE(service.running());
    EXPECT_EQ(service.host(), "");
}

TEST_F(LocalServiceTest, AMissingOrSilentServiceIsReportedAndLeavesNothingRunning) {
    LocalService service;
    EXPECT_NE(service.Start(dir / "no-such-service", dir), "");
    EXPECT_FALSE(service.running());
    // A program that prints no address (it refuses its arguments) counts as not started.
    EXPECT_NE(service.Start("/bin/false", dir), "");
    EXPECT_FALSE(service.running());
    EXPECT_EQ(service.host(), "");
}

}  // namespace
}  // namespace vrpg
