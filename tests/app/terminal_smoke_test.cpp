// The real terminal front end in a real terminal: the game runs inside a detached tmux pane,
// the screen is read back as a player would see it, keys are sent as a player types them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include "tests/support/test_files.h"

namespace vrpg {
namespace {

namespace fs = std::filesystem;

std::string Shell(const std::string& command) {
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        std::array<char, 4096> buffer{};
        size_t n = 0;
        while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) out.append(buffer.data(), n);
        pclose(pipe);
    }
    return out;
}

bool HaveTmux() { return std::system("command -v tmux >/dev/null 2>&1") == 0; }

struct TerminalSmoke : ::testing::Test {
    testing::TempFolder data;
    // A server of our own, so a player's tmux is never touched.
    const std::string tmux = "tmux -L vrpg-smoke-" + std::to_string(getpid());

    ~TerminalSmoke() override { Shell(tmux + " kill-server 2>/dev/null"); }

    std::string Screen() { return Shell(tmux + " capture-pane -p -t game 2>/dev/null"); }
    bool Running() { return std::system((tmux + " has-session -t game 2>/dev/null").c_str()) == 0; }
    // Polls the pane until `text` shows, or about ten seconds pass (the game's start-up).
    bool WaitForText(const std::string& text) {
        for (int i = 0; i < 200; ++i) {
            if (Screen().find(text) != std::string::npos) return true;
            usleep(50'000);
        }
        return false;
    }
    bool WaitForExit() {
        for (int i = 0; i < 200 && Running(); ++i) usleep(50'000);
        return !Running();
    }
};

TEST_F(TerminalSmoke, TheGameDrawsItsTitleTakesKeysAndQuitsWithASave) {
    if (!HaveTmux()) GTEST_SKIP() << "tmux is not installed (scripts/setup installs it)";
    const std::string game = std::string(VRPG_GAME_EXE) + " --data-dir " + data.path().string() +
                             " --system-language en --reachability none";
    ASSERT_EQ(std::system((tmux + " new-session -d -s game -x 100 -y 32 '" + game + "'").c_str()), 0);
    ASSERT_TRUE(WaitForText("Enter the hero's name.")) << Screen();
    // Typing goes to the first name field, as on the phone's keyboard.
    Shell(tmux + " send-keys -t game Tab H o n g");
    ASSERT_TRUE(WaitForText("Hong")) << Screen();
    // Ctrl-Q quits the way a phone's quit does: the game saves and the terminal is given back.
    Shell(tmux + " send-keys -t game C-q");
    ASSERT_TRUE(WaitForExit()) << Screen();
    EXPECT_TRUE(fs::exists(data.path() / "playersave.sav"));
    EXPECT_TRUE(fs::exists(data.path() / "hexagonsave.sav"));
}

}  // namespace
}  // namespace vrpg
