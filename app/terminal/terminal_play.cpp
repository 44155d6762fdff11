#include "app/terminal/terminal_play.h"

#include <chrono>
#include <cstdio>
#include <random>
#include <thread>

#include "app/game_session.h"
#include "app/terminal/terminal_screen.h"

namespace vrpg {

int RunTerminalPlay(const GameOptions& options) {
    GameOptions opts = options;
    if (!opts.seed) opts.seed = std::random_device{}();
    GameSession session(opts);
    if (std::string error = session.Start(); !error.empty()) {
        std::fprintf(stderr, "village-rpg: %s\n", error.c_str());
        return 1;
    }
    TerminalScreen screen(session);

    using Clock = std::chrono::steady_clock;
    const auto step =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(opts.frameStep));
    auto next = Clock::now();
    while (!screen.wantsQuit()) {
        screen.HandleInput();
        // Catch up with real time, but never spiral after a stall (a suspended terminal).
        int frames = 0;
        for (auto now = Clock::now(); next <= now && frames < 8; ++frames) {
            session.Step();
            next += step;
        }
        if (frames == 8) next = Clock::now() + step;
        screen.Draw();
        std::this_thread::sleep_until(next);
    }
    return 0;
}

}  // namespace vrpg
