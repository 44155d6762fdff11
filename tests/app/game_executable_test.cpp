// The game's executable as a player's shell starts it: start-up refusals, its version and
// help, and quit signals that must still run the game's quit save.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/options/data_folder.h"
#include "tests/support/test_files.h"

namespace vrpg {
namespace {

namespace fs = std::filesystem;

// Both fields stay -1 when pipe() fails, so a caller can check `pid` before using the child.
// Whoever holds a Child owns an open descriptor and an unreaped process; Wait releases both.
struct Child {
    pid_t pid = -1;
    int out = -1;  // the child's stdout and stderr
};

Child Spawn(const std::vector<std::string>& args) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return {};
    pid_t pid = fork();
    if (pid == 0) {
        // Both streams go into one pipe, so a test finds a message whichever of the two the game
        // prints it on.
        dup2(pipeFds[1], 1);
        dup2(pipeFds[1], 2);
        close(pipeFds[0]);
        close(pipeFds[1]);
        std::vector<char*> argv{const_cast<char*>(VRPG_GAME_EXE)};
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(VRPG_GAME_EXE, argv.data());
        // Reached only when execv fails. _exit skips the exit handlers and unflushed buffers
        // copied from the test process, and 127 cannot be mistaken for the 0 or 1 the tests
        // expect.
        _exit(127);
    }
    // The parent must drop its own write end: while it is open, read() never reports the end of
    // the output and Wait would hang.
    close(pipeFds[1]);
    return {pid, pipeFds[0]};
}

// Reads until `marker` has appeared (or, with an empty marker, to the end).
bool ReadUntil(int fd, std::string& text, const std::string& marker) {
    char buffer[4096];
    // The whole text is searched after each read, so a marker split between two reads is still
    // found.
    while (marker.empty() || text.find(marker) == std::string::npos) {
        ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        // The output ended or the read failed. That is the expected finish when reading to the
        // end, but a failure when a marker was still awaited.
        if (n <= 0) return marker.empty();
        text.append(buffer, static_cast<size_t>(n));
    }
    return true;
}

struct Finished {
    int status = -1;
    std::string output;
};

// The pipe is drained before waitpid, because a child facing a full pipe would block in its write
// and never exit. `output` takes the text a caller has already read, so the result holds
// everything from the first byte.
Finished Wait(Child child, std::string output = {}) {
    ReadUntil(child.out, output, "");
    close(child.out);
    Finished f;
    f.output = std::move(output);
    waitpid(child.pid, &f.status, 0);
    return f;
}

Finished RunGame(const std::vector<std::string>& args) { return Wait(Spawn(args)); }

void WriteText(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

std::vector<std::string> ScriptArgs(const fs::path& script, const fs::path& data) {
    // The seed, language and reachability are fixed so that a run does not depend on the machine's
    // locale or network.
    return {"run-script", script.string(),     "--data-dir", data.string(),    "--seed",
            "1",          "--system-language", "en",         "--reachability", "none"};
}

// A child ended by a signal gives -1, which no normal exit can, since exit codes run from 0 to
// 255.
int ExitCode(const Finished& f) { return WIFEXITED(f.status) ? WEXITSTATUS(f.status) : -1; }

// Two processes share one data folder: the first is stopped by the signal after setting a level,
// the second must find that level on disk.
TEST(GameExecutable, QuitSignalRunsTheQuitSaveAndEndsCleanly) {
    for (int signal : {SIGHUP, SIGTERM, SIGINT}) {
        SCOPED_TRACE(strsignal(signal));
        testing::TempFolder work;
        fs::path data = work.path() / "data";
        WriteText(work.path() / "play.vrs",
                  "type 1 Hong\ntype 2 Bori\ntype 3 Maple\nframes 1\npress ButtonEvent_Apply\n"
                  "set gameOpeningCheck 1\npress ButtonEvent_GameStart\nwait 4\nexpect-scene 2\n"
                  // Only the quit save keeps this level; the wait outlasts any test run.
                  "set currentLevel 7\nwait 1000000\n");
        WriteText(work.path() / "again.vrs",
                  "press ButtonEvent_GameStart\nwait 4\nexpect-scene 2\nexpect-state currentLevel 7\n");

        Child game = Spawn(ScriptArgs(work.path() / "play.vrs", data));
        ASSERT_GT(game.pid, 0);
        std::string output;
        // The signal may go only once the last command shows in the output; sent earlier, it could
        // arrive before the level is set, leaving nothing to find.
        ASSERT_TRUE(ReadUntil(game.out, output, "> wait 1000000\n")) << output;
        kill(game.pid, signal);
        Finished stopped = Wait(game, output);
        // With no handler these signals would kill the process, so a normal exit shows that the
        // game caught the signal and left by itself.
        ASSERT_TRUE(WIFEXITED(stopped.status)) << "ended by a signal: " << stopped.output;
        // The script did not finish, so it does not pass; but the game quit its own way.
        EXPECT_EQ(WEXITSTATUS(stopped.status), 1) << stopped.output;
        EXPECT_NE(stopped.output.find("by signal " + std::to_string(signal)), std::string::npos)
            << stopped.output;

        // A new process has no memory of the first, so exit code 0 means level 7 was read back
        // from the save.
        Finished again = RunGame(ScriptArgs(work.path() / "again.vrs", data));
        EXPECT_EQ(ExitCode(again), 0) << again.output;
    }
}

TEST(GameExecutable, RefusesADataFolderItCannotSaveIn) {
    testing::TempFolder work;
    fs::path file = work.path() / "a-file";
    WriteText(file, "not a folder");
    WriteText(work.path() / "ok.vrs", "expect-scene TitleScene\n");
    struct Case {
        fs::path dataDir;
        std::string says;
    };
    std::vector<Case> cases{
        {file, "data folder"},             // a file stands where the folder should be
        {file / "data", "cannot create"},  // the folder cannot be made under a file
    };
    // A folder that exists but refuses every write, even to root.
    if (fs::is_directory("/proc")) cases.push_back({"/proc", "cannot write in the data folder /proc"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dataDir.string());
        Finished f = RunGame(ScriptArgs(work.path() / "ok.vrs", c.dataDir));
        EXPECT_EQ(ExitCode(f), 1) << f.output;
        EXPECT_NE(f.output.find(c.says), std::string::npos) << f.output;
        // The refusal has to come before the script is played to its end.
        EXPECT_EQ(f.output.find("script finished"), std::string::npos) << f.output;
    }
    // The file standing in the folder's place must keep its text after the refused starts.
    std::ifstream kept(file);
    std::string text((std::istreambuf_iterator<char>(kept)), {});
    EXPECT_EQ(text, "not a folder");
}

TEST(GameExecutable, DataFolderIsCreatedAndTheWriteTestLeavesNothing) {
    testing::TempFolder work;
    fs::path data = work.path() / "deep" / "data";
    // An empty string means success. Neither `deep` nor `data` exists yet, so the missing parent
    // has to be made too.
    EXPECT_EQ(PrepareDataFolder(data.string()), "");
    ASSERT_TRUE(fs::is_directory(data));
    EXPECT_TRUE(fs::is_empty(data));
    EXPECT_EQ(PrepareDataFolder(data.string()), "");  // an existing folder is fine
}

TEST(GameExecutable, AScriptedFirstRunLogsTheMissingSavesReadably) {
    testing::TempFolder work;
    fs::path data = work.path() / "data";
    WriteText(work.path() / "ok.vrs", "expect-scene TitleScene\n");
    Finished f = RunGame(ScriptArgs(work.path() / "ok.vrs", data));
    EXPECT_EQ(ExitCode(f), 0) << f.output;
    // The whole line is matched, with the blank before the path and the newline after it. Missing
    // saves are logged as an error, yet the run still exits with 0.
    EXPECT_NE(f.output.find("[error] Save file not found in " + (data / "playersave.sav").string() + "\n"),
              std::string::npos)
        << f.output;
}

TEST(GameExecutable, VersionAndHelp) {
    Finished version = RunGame({"--version"});
    EXPECT_EQ(ExitCode(version), 0);
    // The comparison is exact and the pipe carries stderr too, so one stray log line would fail
    // it.
    EXPECT_EQ(version.output, std::string("village-rpg ") + VRPG_VERSION + "\n");

    Finished help = RunGame({"--help"});
    EXPECT_EQ(ExitCode(help), 0);
    for (const char* shown : {"--version", "--data-dir", "arrows, WASD", "Tab, Shift-Tab", "Esc", "Ctrl-Q"})
        EXPECT_NE(help.output.find(shown), std::string::npos) << shown << " in\n" << help.output;
}

}  // namespace
}  // namespace vrpg
