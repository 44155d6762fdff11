#pragma once
// The ncurses screen: draws what is visible and turns keys into the player's actions.
//   buttons      the key shown beside each      Tab / Shift-Tab  move between input fields
//   Enter        leaves a field, keeping it     Esc              leaves a field unchanged,
//   arrows, WASD push the stick                                  else the back key
//   Ctrl-Q, Ctrl-C, F10  quit the game (it saves as on a phone); so does a quit signal
// (key_help.cpp lists the same keys for --help).
#include <chrono>
#include <deque>
#include <string>

#include "app/front/front_view.h"
#include "engine/math/vector.h"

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
    bool wantsQuit() const;

  private:
    void HandleKey(bool isCode, unsigned key);
    void QuitGame();
    void Steer(Vector2 direction);
    void FocusField(int index);
    void LeaveField(bool keep);
    int DrawWindow(const ViewWindow& w, int row, int width, int& fieldNumber);
    void DrawMap(const FrontView& view, int top, int left, int height, int width);
    void Put(int row, int col, const std::string& utf8, int maxColumns, unsigned attributes = 0);
    void Note(std::string line);

    GameSession& session_;
    FrontView view_;
    // A terminal has no key-up: a movement key holds the stick for a short while, and key
    // repeat keeps it held.
    std::chrono::steady_clock::time_point stickUntil_{};
    int focused_ = -1;      // input field being typed into, by its place in the view
    int lastFocused_ = -1;  // the field Enter or Tab last left
    std::string edit_;      // what has been typed there so far
    std::deque<std::string> log_;
    bool utf8_ = true;  // the characters are UTF-8 (else the title screen says so)
};

}  // namespace vrpg
