#include "app/terminal/terminal_screen.h"

#define NCURSES_WIDECHAR 1
#include <curses.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "app/front/view_printer.h"
#include "app/game_session.h"
#include "app/quit_signal.h"
#include "app/terminal/text_width.h"
#include "app/terminal/utf8_locale.h"
#include "engine/core/log.h"

namespace vrpg {

namespace {
constexpr unsigned kCtrlQ = 'q' & 0x1f;
constexpr unsigned kCtrlC = 'c' & 0x1f;
constexpr unsigned kEsc = 27;
constexpr unsigned kTab = '\t';
// Elements whose tops are closer than this (screen pixels) share a terminal row.
constexpr float kRowPixels = 24;
constexpr float kScreenWidth = 1280;  // the interface's reference screen
// Longer than a terminal's key-repeat delay, so a held key walks without a stop.
constexpr int kStickHoldMs = 550;

// Arrows and WASD as stick directions (right, up on screen).
bool StickDirection(bool isCode, unsigned key, Vector2& out) {
    if (isCode) {
        if (key == static_cast<unsigned>(KEY_UP))
            out = {0, 1};
        else if (key == static_cast<unsigned>(KEY_DOWN))
            out = {0, -1};
        else if (key == static_cast<unsigned>(KEY_LEFT))
            out = {-1, 0};
        else if (key == static_cast<unsigned>(KEY_RIGHT))
            out = {1, 0};
        else
            return false;
        return true;
    }
    switch (key) {
        case 'w':
        case 'W':
            out = {0, 1};
            return true;
        case 's':
        case 'S':
            out = {0, -1};
            return true;
        case 'a':
        case 'A':
            out = {-1, 0};
            return true;
        case 'd':
        case 'D':
            out = {1, 0};
            return true;
        default:
            return false;
    }
}
}  // namespace

TerminalScreen::TerminalScreen(GameSession& session) : session_(session) {
    std::setlocale(LC_ALL, "");
    utf8_ = EnsureUtf8Characters();
    setenv("ESCDELAY", "25", 0);  // Esc is the back key: no long wait for a key sequence
    initscr();
    // Raw: Ctrl-Q and Ctrl-C reach the game (as quit) instead of the terminal's flow control
    // and signals, so quitting always runs the game's own quit and saves.
    raw();
    noecho();
    keypad(stdscr, TRUE);
    nodelay(stdscr, TRUE);
    curs_set(0);
    // Log lines would tear the screen; the latest few stand at its foot.
    Log::SetSink([this](const LogLine& line) {
        Note((line.level == LogLevel::Error     ? "error: "
              : line.level == LogLevel::Warning ? "warning: "
                                                : "") +
             line.text);
    });
}

TerminalScreen::~TerminalScreen() {
    Log::SetSink(nullptr);
    endwin();
}

void TerminalScreen::Note(std::string line) {
    log_.push_back(std::move(line));
    if (log_.size() > 3) log_.pop_front();
}

bool TerminalScreen::wantsQuit() const { return session_.hasQuit(); }

void TerminalScreen::HandleInput() {
    view_ = session_.View();
    wint_t key = 0;
    int kind;
    while ((kind = get_wch(&key)) != ERR) HandleKey(kind == KEY_CODE_YES, static_cast<unsigned>(key));
    if (QuitSignalReceived()) QuitGame();
    if (session_.holdingStick() && std::chrono::steady_clock::now() > stickUntil_) session_.ReleaseStick();
}

void TerminalScreen::Steer(Vector2 direction) {
    std::string error = session_.HoldStick(direction);
    if (!error.empty()) {
        Note(error);
        return;
    }
    stickUntil_ = std::chrono::steady_clock::now() + std::chrono::milliseconds(kStickHoldMs);
}

void TerminalScreen::FocusField(int index) {
    auto fields = view_.Fields();
    if (fields.empty()) return;
    int n = static_cast<int>(fields.size());
    focused_ = ((index % n) + n) % n;
    edit_ = fields[static_cast<size_t>(focused_)]->text;
}

void TerminalScreen::LeaveField(bool keep) {
    if (focused_ < 0) return;
    if (keep) {
        std::string error = session_.Type(std::to_string(focused_ + 1), edit_);
        if (!error.empty()) Note(error);
    }
    lastFocused_ = focused_;
    focused_ = -1;
    edit_.clear();
}

void TerminalScreen::QuitGame() {
    LeaveField(true);  // what was typed counts, as when the phone's app is closed
    session_.Quit();
}

void TerminalScreen::HandleKey(bool isCode, unsigned key) {
    if ((!isCode && (key == kCtrlQ || key == kCtrlC)) ||
        (isCode && key == static_cast<unsigned>(KEY_F(10)))) {
        QuitGame();
        return;
    }
    bool tab = !isCode && key == kTab, backTab = isCode && key == static_cast<unsigned>(KEY_BTAB);
    if (tab || backTab) {
        // After Enter, Tab goes on to the field after the one just left.
        int from = focused_ >= 0 ? focused_ : lastFocused_;
        LeaveField(true);
        view_ = session_.View();
        FocusField(from < 0 ? (tab ? 0 : -1) : from + (tab ? 1 : -1));
        return;
    }
    if (focused_ >= 0) {
        if (!isCode && (key == '\n' || key == '\r')) {
            LeaveField(true);
        } else if (!isCode && key == kEsc) {
            LeaveField(false);
        } else if ((isCode && key == static_cast<unsigned>(KEY_BACKSPACE)) ||
                   (!isCode && (key == 127 || key == 8))) {
            PopLetter(edit_);
        } else if (!isCode && key >= 0x20) {
            edit_ += EncodeUtf8(static_cast<char32_t>(key));
        }
        return;
    }
    if (Vector2 dir; StickDirection(isCode, key, dir)) {
        Steer(dir);
        return;
    }
    if (!isCode && key == kEsc) {
        session_.TapBack();
        return;
    }
    if (isCode || key >= 0x80) return;
    for (const ViewButton* b : view_.Buttons()) {
        if (b->key != static_cast<char>(key)) continue;
        std::string error = session_.Press(b->name);
        if (!error.empty()) Note(error);
        return;
    }
}

void TerminalScreen::Put(int row, int col, const std::string& utf8, int maxColumns, unsigned attributes) {
    if (row < 0 || row >= LINES || col >= COLS || maxColumns <= 0) return;
    if (attributes) attron(static_cast<int>(attributes));
    mvaddstr(row, col, FitColumns(EscapeControls(utf8), std::min(maxColumns, COLS - col)).c_str());
    if (attributes) attroff(static_cast<int>(attributes));
}

int TerminalScreen::DrawWindow(const ViewWindow& w, int row, int width, int& fieldNumber) {
    // Everything of the window as cells placed as on the screen: one terminal row for the
    // things side by side (a label and its field), top to bottom.
    struct Cell {
        ScreenSpot at;
        std::string text;
        unsigned attributes = 0;
    };
    std::vector<Cell> cells;
    for (const ViewText& t : w.texts) {
        // Each line of a text gets a row of its own.
        size_t start = 0;
        float top = t.at.top;
        for (;;) {
            size_t end = t.text.find('\n', start);
            std::string line =
                t.text.substr(start, end == std::string::npos ? std::string::npos : end - start);
            if (!line.empty() && line.back() == '\r') line.pop_back();
            cells.push_back({{top, t.at.left}, line});
            if (end == std::string::npos) break;
            start = end + 1;
            top -= kRowPixels;
        }
    }
    for (size_t i = 0; i < w.fields.size(); ++i) {
        const ViewField& f = w.fields[i];
        int number = fieldNumber + static_cast<int>(i);
        bool focused = number == focused_;
        std::string shown = focused ? edit_ + "_" : (f.text.empty() ? "(" + f.placeholder + ")" : f.text);
        cells.push_back(
            {f.at, "[Tab " + std::to_string(number + 1) + ": " + shown + "]", focused ? A_REVERSE : 0});
    }
    fieldNumber += static_cast<int>(w.fields.size());
    for (const ViewGauge& g : w.gauges) cells.push_back({g.at, g.name + " " + GaugeBar(g.fill, 20)});
    for (const ViewPicture& p : w.pictures) cells.push_back({p.at, "[" + p.sprite + "]"});
    for (const ViewButton& b : w.buttons) {
        std::string key = b.key ? std::string(1, b.key) : "-";
        cells.push_back({b.at, "[" + key + "] " + (b.label.empty() ? b.name : b.label), b.key ? 0u : A_DIM});
    }
    std::stable_sort(cells.begin(), cells.end(), [](const Cell& a, const Cell& b) {
        if (std::fabs(a.at.top - b.at.top) >= kRowPixels) return a.at.top > b.at.top;
        return a.at.left < b.at.left;
    });

    Put(row++, 0, "+ " + w.name, width, A_BOLD);
    for (size_t i = 0; i < cells.size();) {
        size_t j = i;
        int col = 2;
        while (j < cells.size() && std::fabs(cells[j].at.top - cells[i].at.top) < kRowPixels) {
            // Where it stands across the screen, so the fields of a window line up.
            int across =
                2 + static_cast<int>(cells[j].at.left / kScreenWidth * static_cast<float>(width - 2));
            col = std::max(col, std::min(across, width - 1));
            Put(row, col, cells[j].text, width - col, cells[j].attributes);
            col += TextColumns(cells[j].text) + 3;
            ++j;
        }
        ++row;
        i = j;
    }
    return row;
}

void TerminalScreen::DrawMap(const FrontView& view, int top, int left, int height, int width) {
    if (height < 5 || width < 12) return;
    char title[80];
    std::snprintf(title, sizeof title, "map (@ %s, at x %.1f z %.1f)", view.mapCentre.c_str(), view.heroAt.x,
                  view.heroAt.z);
    Put(top, left, title, width, A_BOLD);
    ++top;
    --height;
    int cx = width / 2, cy = height / 2;
    // Terminal cells are about twice as tall as wide.
    float sx = static_cast<float>(width / 2) / kMapRadius, sy = static_cast<float>(height / 2) / kMapRadius;
    // Nearest first: a name is written only into free cells, so nothing overwrites a mark.
    std::vector<std::string> used(static_cast<size_t>(height), std::string(static_cast<size_t>(width), ' '));
    auto free = [&](int x, int y) {
        return x >= 0 && x < width && y >= 0 && y < height && used[y][x] == ' ';
    };
    used[cy][cx] = '@';
    Put(top + cy, left + cx, "@", 1, A_BOLD);
    for (const MapMark& m : view.map) {
        int x = cx + static_cast<int>(std::lround(m.right * sx));
        int y = cy - static_cast<int>(std::lround(m.up * sy));
        if (!free(x, y)) continue;
        used[y][x] = '#';
        Put(top + y, left + x, std::string(1, MapKindName(m.kind)[0]), 1, A_BOLD);
        // The name (and what it is doing) after a blank, as far as the cells are free (one
        // cell per letter, wide letters counted twice).
        const std::string label = m.doing.empty() ? m.name : m.name + " (" + m.doing + ")";
        const int most = 16 + (m.doing.empty() ? 0 : TextColumns(m.doing) + 3);
        int room = 0;
        while (free(x + 1 + room, y) && room < most) ++room;
        std::string name = FitColumns(label, room - 1);
        int cols = TextColumns(name);
        if (cols == 0) continue;
        for (int i = 1; i <= cols + 1; ++i) used[y][x + i] = '#';
        Put(top + y, left + x + 2, name, cols);
    }
}

void TerminalScreen::Draw() {
    view_ = session_.View();
    if (focused_ >= static_cast<int>(view_.Fields().size())) LeaveField(false);
    erase();
    std::string scene =
        view_.sceneName.empty() ? "scene " + std::to_string(view_.sceneIndex) : view_.sceneName;
    Put(0, 0, " village-rpg  " + scene + std::string(static_cast<size_t>(COLS), ' '), COLS, A_REVERSE);
    Put(1, 0, "keys beside buttons | Tab: fields, Enter: done | arrows/WASD: move | Esc: back | Ctrl-Q: quit",
        COLS, A_DIM);
    if (!utf8_ && view_.sceneIndex == 0)
        Put(2, 0,
            "This locale is not UTF-8 and the system has no UTF-8 locale: Korean and Japanese "
            "texts cannot show.",
            COLS, A_BOLD);
    int windowsWidth = view_.hasHero ? COLS / 2 : COLS;
    int row = 3, fieldNumber = 0;
    for (const ViewWindow& w : view_.windows) {
        if (row >= LINES - 4) {
            Put(row, 0, "...", windowsWidth);
            break;
        }
        row = DrawWindow(w, row, windowsWidth, fieldNumber) + 1;
    }
    if (view_.hasHero) DrawMap(view_, 3, windowsWidth + 1, LINES - 7, COLS - windowsWidth - 1);
    int logRow = LINES - static_cast<int>(log_.size());
    for (const std::string& l : log_) Put(logRow++, 0, l, COLS, A_DIM);
    refresh();
}

}  // namespace vrpg
