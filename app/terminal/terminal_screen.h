#pragma once
// The ncurses screen: draws the layout of what is visible and turns keys into the player's
// actions (key_help and the help screen list them).
#include <chrono>
#include <string>

#include "app/front/front_view.h"
#include "app/terminal/go_to_aid.h"
#include "app/terminal/screen_layout.h"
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
    // One line at the foot of the screen until the next (a log line worth the player's eye).
    void Notice(std::string line);

  private:
    void HandleKey(bool isCode, unsigned key);
    void QuitGame();
    void Step(Vector2 direction);
    void FocusField(int index);
    void LeaveField(bool keep);
    void Report(const std::string& error);

    GameSession& session_;
    FrontView view_;
    ScreenLayout layout_;
    LayoutState state_;
    GoToAid goTo_;
    // A terminal has no key-up: a movement key holds the stick for one short step, and the
    // terminal's key repeat keeps it held while the key is down.
    std::chrono::steady_clock::time_point stickUntil_{};
    float walkDistance_ = 0;  // the go-to walk's nearest yet, and when it got nearer
    std::chrono::steady_clock::time_point walkProgressAt_{};
    int lastFocused_ = -1;  // the field Enter or Tab last left
    int pagedWindow_ = -1;  // the window the scroll belongs to
    bool colours_ = false;
};

}  // namespace vrpg
