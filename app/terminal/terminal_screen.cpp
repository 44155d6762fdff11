#include "app/terminal/terminal_screen.h"

#define NCURSES_WIDECHAR 1
#include <curses.h>

#include <clocale>
#include <cmath>

#include "app/front/view_printer.h"
#include "app/game_session.h"
#include "app/terminal/text_width.h"
#include "engine/core/log.h"

namespace vrpg {

namespace {
constexpr int kCtrlQ = 'q' & 0x1f;
}

TerminalScreen::TerminalScreen(GameSession& session) : session_(session) {
    std::setlocale(LC_ALL, "");
    setenv("ESCDELAY", "25", 0);  // Esc is the back key: no long wait for a key sequence
    initscr();
    cbreak();
    noecho();
    keypad(stdscr, TRUE);
    nodelay(stdscr, TRUE);
    curs_set(0);
    // Log lines would tear the screen; keep the latest few for the status line.
    Log::SetSink([this](const LogLine& line) {
        log_.push_back(line.text);
        if (log_.size() > 3) log_.pop_front();
    });
}

TerminalScreen::~TerminalScreen() {
    Log::SetSink(nullptr);
    endwin();
}

void TerminalScreen::HandleInput() {
    wint_t key = 0;
    int kind;
    while ((kind = get_wch(&key)) != ERR) {
        if (kind == OK && key == static_cast<wint_t>(kCtrlQ)) quit_ = true;
        if (kind == KEY_CODE_YES && key == KEY_F(10)) quit_ = true;
    }
}

void TerminalScreen::Put(int row, int col, const std::string& utf8, int maxColumns) {
    if (row < 0 || row >= LINES || maxColumns <= 0) return;
    mvaddstr(row, col, FitColumns(utf8, maxColumns).c_str());
}

void TerminalScreen::DrawMap(const FrontView& view, int top, int left, int height, int width) {
    if (height < 3 || width < 10) return;
    int cx = left + width / 2, cy = top + height / 2;
    // Terminal cells are about twice as tall as wide.
    float sx = static_cast<float>(width / 2) / kMapRadius, sy = static_cast<float>(height / 2) / kMapRadius;
    for (const MapMark& m : view.map) {
        int x = cx + static_cast<int>(std::lround(m.right * sx));
        int y = cy - static_cast<int>(std::lround(m.up * sy));
        if (x < left || x >= left + width || y < top || y >= top + height) continue;
        Put(y, x, std::string(1, MapKindName(m.kind)[0]) + " " + m.name, left + width - x);
    }
    Put(cy, cx, "@", 1);
}

void TerminalScreen::Draw() {
    FrontView view = session_.View();
    erase();
    std::string title = "village-rpg  " + (view.sceneName.empty() ? std::string("(no scene)") : view.sceneName);
    Put(0, 0, title, COLS);
    Put(1, 0, "Ctrl-Q quit", COLS);
    int row = 3;
    for (const ViewWindow& w : view.windows) {
        Put(row++, 0, "[" + w.name + "]", COLS);
        for (const ViewText& t : w.texts) Put(row++, 2, t.text, COLS - 2);
    }
    if (view.hasHero) DrawMap(view, row + 1, 0, LINES - row - 5, COLS);
    int logRow = LINES - static_cast<int>(log_.size());
    for (const std::string& l : log_) Put(logRow++, 0, l, COLS);
    refresh();
}

}  // namespace vrpg
