// village-rpg: play in the terminal, play a script, or work on save files.
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <span>
#include <string>
#include <vector>

#include "app/options/data_folder.h"
#include "app/options/game_options.h"
#include "app/options/install_paths.h"
#include "app/quit_signal.h"
#include "app/script/script_runner.h"
#include "app/terminal/log_file.h"
#include "app/terminal/terminal_play.h"
#include "core/state/save_tool.h"
#include "engine/core/log.h"
#include "engine/io/file_io.h"

int main(int argc, char** argv) {
    using namespace vrpg;
    // A save past a file-size limit is a failed save, not the end of the game.
    file_io::IgnoreFileSizeLimitSignal();
    InstallQuitSignalHandlers();
    std::vector<std::string> args(argv + 1, argv + argc);
    // The save tool reads its own words and needs no data folder.
    if (!args.empty() && args[0] == "save")
        return RunSaveTool(std::span<const std::string>(args).subspan(1), std::cout, std::cerr);
    OptionsResult parsed =
        ParseGameOptions(args, ProcessEnv, ContentFolder(ExecutableFolder(), VRPG_CONTENT_DIR));
    if (!parsed.error.empty()) {
        std::cerr << "village-rpg: " << parsed.error << "\n" << UsageText();
        return 2;
    }
    const GameOptions& options = parsed.options;
    if (options.command == FrontCommand::Help) {
        std::cout << UsageText();
        return 0;
    }
    if (options.command == FrontCommand::Version) {
        std::cout << "village-rpg " << VRPG_VERSION << "\n";
        return 0;
    }
    if (options.command == FrontCommand::Save) return RunSaveTool(options.toolArgs, std::cout, std::cerr);
    if (std::string error = PrepareDataFolder(options.dataDir); !error.empty()) {
        std::cerr << "village-rpg: " << error << "; give a folder the game can save in with --data-dir DIR\n";
        return 1;
    }
    if (options.command == FrontCommand::RunScript) {
        // A scripted run keeps its log on stderr, worded as the log file words it.
        Log::SetSink([](const LogLine& line) {
            const char* level = line.level == LogLevel::Error     ? "error"
                                : line.level == LogLevel::Warning ? "warning"
                                                                  : "info";
            std::cerr << "[" << level << "] " << ReadableLogText(line.text) << "\n";
        });
        return RunScriptFile(options, std::cout);
    }
    return RunTerminalPlay(options);
}
