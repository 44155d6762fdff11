/*
 * Checks how ParseGameOptions merges the command line, the player's settings.ini in the data
 * folder, the environment and the shipped settings.ini into one result. The fixture gives each
 * test its own folders and a map in place of the real environment, so the machine's HOME and
 * locale have no say. A test writes the player's file first, then calls Parse and looks at
 * `error`, which is empty on success, or at `options`. Complaints about the player's file go to
 * the log instead, so those tests open a LogCapture before parsing.
 */
#include "app/options/game_options.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "engine/core/log.h"

namespace vrpg {
namespace {

namespace fs = std::filesystem;

struct GameOptionsTest : ::testing::Test {
    // Named after the running test, so tests run side by side do not share a folder. `data` and
    // `content` are built from it and must stay declared below it, as members are initialised in
    // that order.
    fs::path root =
        fs::temp_directory_path() /
        ("vrpg-options-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::path data = root / "data";
    fs::path content = root / "content";
    // std::less<> lets find() take the string_view of the lookup directly, without building a
    // std::string.
    std::map<std::string, std::string, std::less<>> env{{"HOME", "/home/player"}, {"LANG", "ko_KR.UTF-8"}};

    GameOptionsTest() {
        // Clears what a run that never reached the destructor may have left behind.
        fs::remove_all(root);
        fs::create_directories(data);
        fs::create_directories(content);
        Write(content / "settings.ini",
              "app-version = 1.0\nservice-host = http://127.0.0.1:8642\nreachability = lan\n");
    }
    ~GameOptionsTest() override { fs::remove_all(root); }
    static void Write(const fs::path& p, const std::string& text) { std::ofstream(p) << text; }
    OptionsResult Parse(std::vector<std::string> args) {
        // The lookup answers with an empty string for a name not in `env`, so the parser sees
        // unset and empty variables alike.
        return ParseGameOptions(
            args,
            [this](std::string_view n) {
                auto it = env.find(n);
                return it == env.end() ? std::string() : it->second;
            },
            content.string());
    }
};

TEST_F(GameOptionsTest, CommandLineBeatsThePlayersFileWhichBeatsTheShippedDefaults) {
    Write(data / "settings.ini",
          "# mine\nservice-host = http://10.0.0.2:9000/game\nseed = 7\nsystem-language = ja\n");
    // Seed 42 beats the file's 7, the file's host beats the shipped one, and app-version and
    // reachability, which only the shipped file sets, come through. Both `--name=value` and
    // `--name value` are used.
    OptionsResult r =
        Parse({"run-script", "a.vrs", "--data-dir", data.string(), "--seed=42", "--frame-step", "0.05"});
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.options.command, FrontCommand::RunScript);
    EXPECT_EQ(r.options.scriptPath, "a.vrs");
    EXPECT_EQ(r.options.seed, 42u);
    EXPECT_FLOAT_EQ(r.options.frameStep, 0.05f);
    EXPECT_EQ(r.options.serviceHost, "http://10.0.0.2:9000/game");
    EXPECT_EQ(r.options.systemLanguage, "ja");
    EXPECT_EQ(r.options.appVersion, "1.0");
    EXPECT_EQ(r.options.reachability, "lan");
    EXPECT_EQ(r.options.contentDir, content.string());
}

TEST_F(GameOptionsTest, DefaultsComeFromTheEnvironment) {
    OptionsResult r = Parse({});
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.options.command, FrontCommand::Play);
    EXPECT_EQ(r.options.dataDir, "/home/player/.local/share/village-rpg");
    // Only the language part of LANG counts: "ko_KR.UTF-8" gives "ko".
    EXPECT_EQ(r.options.systemLanguage, "ko");
    EXPECT_FALSE(r.options.seed.has_value());

    env["XDG_DATA_HOME"] = "/xdg";
    // LC_ALL goes before LANG, which still says Korean, and the "C" locale is taken as English.
    env["LC_ALL"] = "C";
    r = Parse({"play"});
    EXPECT_EQ(r.options.dataDir, "/xdg/village-rpg");
    EXPECT_EQ(r.options.systemLanguage, "en");
    // A relative XDG_DATA_HOME is passed over, so the folder under HOME is used again.
    env["XDG_DATA_HOME"] = "relative/ignored";
    EXPECT_EQ(Parse({}).options.dataDir, "/home/player/.local/share/village-rpg");
}

TEST_F(GameOptionsTest, BadValuesAreRefusedWithTheReason) {
    const struct {
        std::vector<std::string> args;
        const char* mentions;
    } cases[] = {
        {{"--seed", "-3"}, "seed"},
        {{"--seed", "12x"}, "seed"},
        {{"--frame-step", "0"}, "frame-step"},
        {{"--frame-step", "nan"}, "frame-step"},
        {{"--frame-step", "1e-30"}, "frame-step"},  // `wait 1` would never end
        {{"--reachability", "wifi"}, "reachability"},
        {{"--system-language", "1"}, "system-language"},
        {{"--service-host", "ftp://x"}, "service-host"},
        {{"--colour", "red"}, "unknown option"},
        {{"--seed"}, "needs a value"},
        {{"run-script"}, "script file"},
        {{"fly"}, "unknown command"},
        {{"play", "extra"}, "unexpected argument"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = c.args;
        // The data folder goes in front because `--seed` without a value must stay the last
        // argument; anything after it would be taken as its value.
        args.insert(args.begin(), {"--data-dir", data.string()});
        OptionsResult r = Parse(args);
        EXPECT_NE(r.error.find(c.mentions), std::string::npos) << r.error;
    }
    // An empty folder given on the command line is named as such, whatever HOME holds.
    OptionsResult empty = Parse({"--data-dir", ""});
    EXPECT_NE(empty.error.find("data-dir: expected a folder"), std::string::npos) << empty.error;
    EXPECT_EQ(empty.error.find("HOME"), std::string::npos) << empty.error;
}

TEST_F(GameOptionsTest, SaveCommandPassesEverythingAfterItToTheSaveTool) {
    // Options before `save` still belong to the game. After it, even `--json` is handed on instead
    // of being refused as an unknown option.
    OptionsResult r = Parse({"--data-dir", data.string(), "save", "show", "--json", "playersave.sav"});
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.options.command, FrontCommand::Save);
    EXPECT_EQ(r.options.toolArgs, (std::vector<std::string>{"show", "--json", "playersave.sav"}));
}

TEST_F(GameOptionsTest, ThePlayersFileCannotMoveTheDataFolderAndUnknownKeysAreLogged) {
    // Each of the three lines earns its own log entry and none stops the start. The last has no
    // key to name, so it is looked for by its line number, ":3:".
    Write(data / "settings.ini", "data-dir = /elsewhere\nvolume = 3\nnot a setting\n");
    LogCapture log;
    OptionsResult r = Parse({"--data-dir", data.string()});
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.options.dataDir, data.string());
    EXPECT_TRUE(log.Contains("data-dir"));
    EXPECT_TRUE(log.Contains("volume"));
    EXPECT_TRUE(log.Contains(":3:"));
}

TEST_F(GameOptionsTest, AnIniFileWithAByteOrderMarkAndSectionsReadsAsPlainKeys) {
    // The three bytes in front are the UTF-8 byte order mark; left in place they would become part
    // of the key `seed`. The lines end in CR LF, so getting exactly "ja" shows that the CR is
    // dropped.
    Write(data / "settings.ini",
          "\xEF\xBB\xBFseed = 9\r\n[game]\r\n; note\r\nsystem-language = ja\r\n[broken\r\n");
    LogCapture log;
    OptionsResult r = Parse({"--data-dir", data.string()});
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.options.seed, 9u);
    EXPECT_EQ(r.options.systemLanguage, "ja");
    // Only the half-written section line is reported; the mark and "[game]" are not.
    EXPECT_TRUE(log.Contains(":5:"));
    EXPECT_FALSE(log.Contains(":1:"));
    EXPECT_FALSE(log.Contains(":2:"));
}

TEST_F(GameOptionsTest, AFifoInThePlayersSettingsPlaceDoesNotHoldTheStart) {
    // Opening a FIFO for reading normally blocks until something opens it for writing, so the
    // file's kind has to be found out without such a wait.
    ASSERT_EQ(::mkfifo((data / "settings.ini").c_str(), 0600), 0);
    LogCapture log;
    OptionsResult r = Parse({"--data-dir", data.string()});  // returns: nothing waits for a writer
    EXPECT_EQ(r.error, "");
    EXPECT_TRUE(log.Contains("not a regular file"));
}

}  // namespace
}  // namespace vrpg
