/*
 * Checks that ContentFolder picks share/village-rpg beside the bin folder once that holds
 * `tables`, and otherwise returns the built-in path it was given.
 */
#include "app/options/install_paths.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace vrpg {
namespace {

namespace fs = std::filesystem;

TEST(InstallPaths, AnInstalledGameReadsTheContentBesideItsBinFolderElseTheBuiltInOne) {
    fs::path prefix = fs::temp_directory_path() / "vrpg-install-paths-test";
    fs::remove_all(prefix);
    fs::create_directories(prefix / "bin");
    EXPECT_EQ(ContentFolder(prefix / "bin", "/src/content"), "/src/content");
    fs::create_directories(prefix / "share" / "village-rpg" / "tables");
    EXPECT_EQ(ContentFolder(prefix / "bin", "/src/content"), (prefix / "share" / "village-rpg").string());
    // With no bin folder known, the built-in path is the answer too.
    EXPECT_EQ(ContentFolder({}, "/src/content"), "/src/content");
    fs::remove_all(prefix);
    // The running test's own folder is known.
    EXPECT_TRUE(fs::exists(ExecutableFolder()));
}

}  // namespace
}  // namespace vrpg
