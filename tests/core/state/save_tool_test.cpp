/*
 * Runs the save tool's dump and write commands on real files, with both output streams captured.
 * Good input goes round in a circle: JSON is written to a save, dumped back, and compared with the
 * fixtures as records, text and bytes. Bad input must give exit code 1 or 2, a message on the
 * error stream and nothing on the output stream.
 */
#include "core/state/save_tool.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/state/record_json.h"
#include "tests/core/state/state_fixtures.h"

namespace vrpg {
namespace {

struct SaveTool : ::testing::Test {
    testing::TempFolder folder;
    std::ostringstream out, err;
    // Both streams are emptied first, so they hold the output of the latest call alone; copy
    // out.str() before the next Run if it is still needed.
    int Run(std::vector<std::string> args) {
        out.str({});
        err.str({});
        return RunSaveTool(args, out, err);
    }
    std::string Path(const std::string& name) const { return (folder.path() / name).string(); }
};

TEST_F(SaveTool, DumpsTheFixturesAsTheirJson) {
    ASSERT_EQ(Run({"dump", testing::FixturePath("saves/player-seed1.sav").string()}), 0) << err.str();
    std::string error;
    // A failed parse gives an empty optional, which equals no record, so the check fails and
    // prints the parser's error.
    EXPECT_EQ(RecordFromJson(out.str(), PlayerDataLayout(), &error), testing::FixturePlayer()) << error;
    ASSERT_EQ(Run({"dump", testing::FixturePath("saves/hexagon-seed1.sav").string()}), 0) << err.str();
    EXPECT_EQ(out.str(), testing::ReadFixtureText("saves/hexagon-seed1.sav.json"));
}

// write, then dump: the same record, and dumping again gives the same text.
TEST_F(SaveTool, AWrittenFileDumpsToItsInput) {
    for (const char* kind : {"player", "hexagon"}) {
        std::string json = testing::FixturePath(std::string("saves/") + kind + "-seed1.sav.json").string();
        ASSERT_EQ(Run({"write", kind, json, Path("out.sav")}), 0) << err.str();
        ASSERT_EQ(Run({"dump", Path("out.sav")}), 0) << err.str();
        std::string first = out.str();
        // The temporary stream closes at the end of this statement, so the text is in the file
        // before the next Run reads it.
        std::ofstream(Path("again.json")) << first;
        ASSERT_EQ(Run({"write", kind, Path("again.json"), Path("again.sav")}), 0) << err.str();
        ASSERT_EQ(Run({"dump", Path("again.sav")}), 0);
        EXPECT_EQ(out.str(), first) << kind;
    }
    // These checks need hexagon to be the last kind in the loop: out still holds its second dump,
    // and out.sav, overwritten on each pass, holds its save.
    std::string error;
    EXPECT_EQ(RecordFromJson(out.str(), HexagonDataLayout(), &error), testing::FixtureHexagon());
    EXPECT_EQ(testing::ReadBytes(Path("out.sav")), testing::ReadFixtureBytes("saves/hexagon-seed1.sav"));
}

TEST_F(SaveTool, BadInputFailsWithAClearMessage) {
    std::ofstream(Path("missing-key.json")) << "{\"hexagonWinPoint\": 1}";
    struct Case {
        std::vector<std::string> args;
        int code;
        std::string message;
    };
    const Case cases[] = {
        {{"dump", testing::FixturePath("saves/truncated.sav").string()}, 1, "not a readable save stream"},
        {{"dump", testing::FixturePath("saves/wrong-class.sav").string()},
         1,
         "not a save record (it holds a PlayerData2)"},
        {{"dump", Path("nothing.sav")}, 1, "cannot open"},
        {{"write", "hexagon", Path("missing-key.json"), Path("x.sav")},
         1,
         "member hexagonFirstStartCheck is missing"},
        {{"write", "player", testing::FixturePath("saves/hexagon-seed1.sav.json").string(), Path("x.sav")},
         1,
         "unknown member hexagonFirstStartCheck"},
        {{"write", "castle", Path("missing-key.json"), Path("x.sav")}, 2, "usage"},
        {{}, 2, "usage"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Run(c.args), c.code) << c.message;
        EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
        EXPECT_TRUE(out.str().empty());
    }
    // All three failing writes name x.sav as their target, so none of them may leave a file
    // behind.
    EXPECT_FALSE(std::filesystem::exists(Path("x.sav")));
}

}  // namespace
}  // namespace vrpg
