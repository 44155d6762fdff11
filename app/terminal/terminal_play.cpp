#include "app/terminal/terminal_play.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <random>
#include <thread>

#include "app/game_session.h"
#include "app/options/install_paths.h"
#include "app/terminal/local_service.h"
#include "app/terminal/log_file.h"
#include "app/terminal/terminal_screen.h"
#include "engine/core/log.h"

namespace vrpg {

int RunTerminalPlay(const GameOptions& options) {
    GameOptions opts = options;
    if (!opts.seed) opts.seed = std::random_device{}();
    // Log lines go to the data folder's log file, never over the game; an error also stands
    // in the screen's one-line notice.
    LogFile logFile(opts.dataDir);
    TerminalScreen* screen = nullptr;
    Log::SetSink([&](const LogLine& line) {
        logFile.Write(line, std::time(nullptr));
        if (screen && line.level == LogLevel::Error)
            screen->Notice(ReadableLogText(line.text) + " (" + kLogFileName + ")");
    });
    struct SinkBack {
        ~SinkBack() { Log::SetSink(nullptr); }
    } sinkBack;

    // Online features out of the box: the local service beside the game, unless the player
    // named one or plays offline. Without it the game plays on, its requests failing quietly.
    LocalService service;
    if (!opts.serviceHostChosen && opts.reachability != "none") {
        if (std::string error = service.Start(ExecutableFolder() / "village-rpg-service", opts.dataDir);
            error.empty()) {
            opts.serviceHost = service.host();
            Log::Info("local web service at " + service.host());
        } else {
            Log::Info("no local web service: " + error);
        }
    }

    GameSession session(opts);
    if (std::string error = session.Start(); !error.empty()) {
        std::fprintf(stderr, "village-rpg: %s\n", error.c_str());
        return 1;
    }
    TerminalScreen terminal(session);
    screen = &terminal;

    using Clock = std::chrono::steady_clock;
    const auto step =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(opts.frameStep));
    auto next = Clock::now();
    while (!terminal.wantsQuit()) {
        terminal.HandleInput();
        // Catch up with real time, but never spiral after a stall (a suspended terminal).
        int frames = 0;
        for (auto now = Clock::now(); next <= now && frames < 8; ++frames) {
            session.Step();
            next += step;
        }
        if (frames == 8) next = Clock::now() + step;
        terminal.Draw();
        std::this_thread::sleep_until(next);
    }
    screen = nullptr;
    return 0;
}

}  // namespace vrpg
