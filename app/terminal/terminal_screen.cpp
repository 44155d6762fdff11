#include "app/terminal/terminal_screen.h"

#define NCURSES_WIDECHAR 1
#include <curses.h>

#include <algorithm>
#include <clocale>
#include <cstdlib>

#include "app/front/view_printer.h"
#include "app/game_session.h"
#include "app/quit_signal.h"
#include "app/terminal/text_width.h"
#include "app/terminal/utf8_locale.h"

namespace vrpg {

namespace {
constexpr unsigned kCtrlQ = 'q' & 0x1f;
constexpr unsigned kCtrlC = 'c' & 0x1f;
constexpr unsigned kEsc = 27;
constexpr unsigned kTab = '\t';
// One short step a press; the terminal's key repeat (every ~30 ms) keeps a held key walking.
constexpr int kStepMs = 120;

bool Code(bool isCode, unsigned key, int code) { return isCode && key == static_cast<unsigned>(code); }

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

// Colour pairs by ink; without colours the screen falls back to bold, dim and reverse.
struct InkLook {
    short fg;
    unsigned mono;
};
InkLook LookOf(Ink ink) {
    switch (ink) {
        case Ink::Plain:
            return {-1, A_NORMAL};
        case Ink::Title:
            return {COLOR_CYAN, A_BOLD};
        case Ink::Dim:
            return {-1, A_DIM};
        case Ink::Button:
            return {COLOR_YELLOW, A_BOLD};
        case Ink::Disabled:
            return {-1, A_DIM};
        case Ink::Caution:
            return {COLOR_RED, A_BOLD | A_REVERSE};
        case Ink::Field:
            return {COLOR_CYAN, A_UNDERLINE};
        case Ink::FieldFocused:
            return {-1, A_REVERSE};
        case Ink::GaugeHigh:
            return {COLOR_GREEN, A_NORMAL};
        case Ink::GaugeMid:
            return {COLOR_YELLOW, A_NORMAL};
        case Ink::GaugeLow:
            return {COLOR_RED, A_BOLD};
        case Ink::Hero:
            return {COLOR_WHITE, A_BOLD | A_REVERSE};
        case Ink::Villager:
            return {COLOR_GREEN, A_BOLD};
        case Ink::Ally:
            return {COLOR_BLUE, A_BOLD};
        case Ink::Enemy:
            return {COLOR_RED, A_BOLD};
        case Ink::Item:
            return {COLOR_YELLOW, A_BOLD};
        case Ink::Place:
            return {COLOR_MAGENTA, A_BOLD};
        case Ink::Notice:
            return {COLOR_YELLOW, A_DIM};
    }
    return {-1, A_NORMAL};
}
constexpr int kInks = static_cast<int>(Ink::Notice) + 1;
}  // namespace

TerminalScreen::TerminalScreen(GameSession& session) : session_(session) {
    std::setlocale(LC_ALL, "");
    state_.utf8 = EnsureUtf8Characters();
    setenv("ESCDELAY", "25", 0);  // Esc is the back key: no long wait for a key sequence
    initscr();
    // Raw: Ctrl-Q and Ctrl-C reach the game (as quit) instead of the terminal's flow control
    // and signals, so quitting always runs the game's own quit and saves.
    raw();
    noecho();
    keypad(stdscr, TRUE);
    nodelay(stdscr, TRUE);
    curs_set(0);
    // NO_COLOR (no-color.org) asks for the monochrome screen.
    colours_ = has_colors() && std::getenv("NO_COLOR") == nullptr;
    if (colours_) {
        start_color();
        use_default_colors();
        for (int i = 0; i < kInks; ++i)
            init_pair(static_cast<short>(i + 1), LookOf(static_cast<Ink>(i)).fg, -1);
    }
}

TerminalScreen::~TerminalScreen() { endwin(); }

void TerminalScreen::Notice(std::string line) { state_.notice = std::move(line); }

bool TerminalScreen::wantsQuit() const { return session_.hasQuit(); }

void TerminalScreen::Report(const std::string& error) {
    if (!error.empty()) Notice(error);
}

void TerminalScreen::HandleInput() {
    view_ = session_.View();
    wint_t key = 0;
    int kind;
    while ((kind = get_wch(&key)) != ERR) HandleKey(kind == KEY_CODE_YES, static_cast<unsigned>(key));
    if (QuitSignalReceived()) QuitGame();
    if (std::optional<Vector2> toward = goTo_.Steer(view_)) {
        // A talk on the way stops the avatar until the finger is lifted and put down again,
        // as on the phone: a walk that gets no nearer for a moment lifts it once.
        auto now = std::chrono::steady_clock::now();
        float distance = toward->magnitude() > 0 ? goTo_.Distance(view_) : 0;
        if (distance < walkDistance_ - 0.05f) {
            walkDistance_ = distance;
            walkProgressAt_ = now;
        } else if (now - walkProgressAt_ > std::chrono::milliseconds(400)) {
            session_.ReleaseStick();
            walkDistance_ = distance;
            walkProgressAt_ = now;
            return;
        }
        // A dialog that takes the stick away ends the walk; the dialog says why.
        if (!session_.HoldStick(*toward).empty()) goTo_.Stop();
        stickUntil_ = now;
    } else if (session_.holdingStick() && std::chrono::steady_clock::now() > stickUntil_) {
        session_.ReleaseStick();
    }
}

void TerminalScreen::Step(Vector2 direction) {
    goTo_.Stop();
    std::string error = session_.HoldStick(direction);
    if (!error.empty()) {
        Notice(error);
        return;
    }
    // The stick answers again: its refusal from a moment ago no longer holds.
    if (state_.notice == kStickHidden || state_.notice == kNoStick) Notice({});
    stickUntil_ = std::chrono::steady_clock::now() + std::chrono::milliseconds(kStepMs);
}

void TerminalScreen::FocusField(int index) {
    auto fields = view_.Fields();
    if (fields.empty()) return;
    int n = static_cast<int>(fields.size());
    state_.focusedField = ((index % n) + n) % n;
    state_.edit = fields[static_cast<size_t>(state_.focusedField)]->text;
}

void TerminalScreen::LeaveField(bool keep) {
    if (state_.focusedField < 0) return;
    if (keep) Report(session_.Type(std::to_string(state_.focusedField + 1), state_.edit));
    lastFocused_ = state_.focusedField;
    state_.focusedField = -1;
    state_.edit.clear();
}

void TerminalScreen::QuitGame() {
    LeaveField(true);  // what was typed counts, as when the phone's app is closed
    session_.Quit();
}

void TerminalScreen::HandleKey(bool isCode, unsigned key) {
    if ((!isCode && (key == kCtrlQ || key == kCtrlC)) || Code(isCode, key, KEY_F(10))) {
        QuitGame();
        return;
    }
    if (Code(isCode, key, KEY_RESIZE)) return;  // the next draw lays out to the new size
    bool tab = !isCode && key == kTab, backTab = Code(isCode, key, KEY_BTAB);
    if (tab || backTab) {
        // After Enter, Tab goes on to the field after the one just left.
        int from = state_.focusedField >= 0 ? state_.focusedField : lastFocused_;
        LeaveField(true);
        view_ = session_.View();
        FocusField(from < 0 ? (tab ? 0 : -1) : from + (tab ? 1 : -1));
        return;
    }
    if (state_.focusedField >= 0) {
        if (!isCode && (key == '\n' || key == '\r')) {
            LeaveField(true);
        } else if (!isCode && key == kEsc) {
            LeaveField(false);
        } else if (Code(isCode, key, KEY_BACKSPACE) || (!isCode && (key == 127 || key == 8))) {
            PopLetter(state_.edit);
        } else if (!isCode && key >= 0x20) {
            state_.edit += EncodeUtf8(static_cast<char32_t>(key));
        }
        return;
    }
    if ((!isCode && key == '?') || Code(isCode, key, KEY_F(1))) {
        state_.help = !state_.help;
        return;
    }
    if (state_.help && !isCode && key == kEsc) {
        state_.help = false;
        return;
    }
    if (Code(isCode, key, KEY_F(2))) {
        state_.debug = !state_.debug;
        return;
    }
    if (Code(isCode, key, KEY_NPAGE) || Code(isCode, key, KEY_PPAGE)) {
        int by = Code(isCode, key, KEY_NPAGE) ? layout_.page : -layout_.page;
        state_.scroll = std::max(0, std::min(layout_.scrollMax, state_.scroll + by));
        return;
    }
    if (Vector2 dir; StickDirection(isCode, key, dir)) {
        Step(dir);
        return;
    }
    if (!isCode && (key == 'n' || key == 'N')) {
        goTo_.Choose(view_, key == 'n' ? 1 : -1);
        return;
    }
    if (!isCode && (key == 'g' || key == 'G')) {
        goTo_.Go();
        walkDistance_ = 1e9f;
        walkProgressAt_ = std::chrono::steady_clock::now();
        return;
    }
    if (!isCode && key == kEsc) {
        goTo_.Stop();
        session_.TapBack();
        return;
    }
    if (isCode || key >= 0x80) return;
    for (const ViewButton* b : view_.Buttons()) {
        if (b->key != static_cast<char>(key)) continue;
        Report(session_.Press(b->name));
        return;
    }
}

void TerminalScreen::Draw() {
    view_ = session_.View();
    if (state_.focusedField >= static_cast<int>(view_.Fields().size())) LeaveField(false);
    state_.cols = COLS;
    state_.rows = LINES;
    state_.target = goTo_.ChosenCaption(view_);
    layout_ = LayoutScreen(view_, state_);
    // A scroll belongs to one window: another window paging starts at its top.
    if (layout_.pagedWindow != pagedWindow_) {
        pagedWindow_ = layout_.pagedWindow;
        state_.scroll = 0;
        layout_ = LayoutScreen(view_, state_);
    }
    erase();
    for (int row = 0; row < static_cast<int>(layout_.lines.size()) && row < LINES; ++row) {
        for (const Span& s : layout_.lines[static_cast<size_t>(row)]) {
            if (s.col >= COLS) continue;
            InkLook look = LookOf(s.ink);
            attr_t attributes = colours_ ? static_cast<attr_t>(COLOR_PAIR(static_cast<int>(s.ink) + 1)) |
                                               (look.mono & (A_BOLD | A_REVERSE | A_UNDERLINE))
                                         : look.mono;
            if (colours_ && s.ink == Ink::Dim) attributes |= A_DIM;
            attron(attributes);
            mvaddstr(row, s.col, FitColumns(EscapeControls(s.text), COLS - s.col).c_str());
            attroff(attributes);
        }
    }
    refresh();
}

}  // namespace vrpg
