#pragma once
// The ncurses screen: draws what is visible and turns keys into the player's actions.
#include <deque>
#include <string>

#include "app/front/front_view.h"

namespace vrpg {

class GameSession;

class TerminalScreen {
public:
    explicit TerminalScreen(GameSession& session);
    ~TerminalScreen();
    TerminalScreen(const TerminalScreen&) = delete;
    TerminalScreen& operator=(const TerminalScreen&) = delete;

    void HandleInput();
    void Draw();
    bool wantsQuit() const { return quit_; }

private:
    void DrawMap(const FrontView& view, int top, int left, int height, int width);
    void Put(int row, int col, const std::string& utf8, int maxColumns);

    GameSession& session_;
    bool quit_ = false;
    std::deque<std::string> log_;
};

}  // namespace vrpg
