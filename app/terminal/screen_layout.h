#pragma once
// Where everything goes on a terminal of a given size: the windows (wrapped to their width,
// a long one paging with its close buttons kept in sight, the topmost one always whole),
// the map with its legend, the help screen and the one-line notice. Plain values and no
// terminal calls, so tests read exactly what a player would see.
#include <string>
#include <vector>

#include "app/front/front_view.h"

namespace vrpg {

// How a piece of text is drawn; the screen turns each into colours or, without colours,
// into bold, dim and reverse.
enum class Ink : unsigned char {
    Plain,
    Title,
    Dim,
    Button,
    Disabled,
    Caution,
    Field,
    FieldFocused,
    GaugeHigh,
    GaugeMid,
    GaugeLow,
    Hero,
    Villager,
    Ally,
    Enemy,
    Item,
    Place,
    Notice,
};

struct Span {
    int col = 0;
    std::string text;
    Ink ink = Ink::Plain;
};
using ScreenLine = std::vector<Span>;

// The smallest terminal the layout serves; below it the screen says so.
inline constexpr int kMinColumns = 60;
inline constexpr int kMinRows = 20;

struct LayoutState {
    int cols = 80, rows = 24;
    bool debug = false;  // object names beside the captions
    bool help = false;
    int focusedField = -1;  // the input field being typed into, by its place in the view
    std::string edit;       // what has been typed there so far
    int scroll = 0;         // lines the paging window is scrolled by
    std::string notice;     // at most one line from the log
    std::string target;     // the go-to aid's chosen place, as shown
    bool utf8 = true;       // false: the title screen says why texts look wrong
};

struct ScreenLayout {
    std::vector<ScreenLine> lines;  // one per terminal row, top first
    bool tooSmall = false;
    int pagedWindow = -1;  // the window PgUp and PgDn scroll, by its place in the view
    int scrollMax = 0;     // how far it scrolls
    int page = 1;          // its lines on the screen
};

ScreenLayout LayoutScreen(const FrontView& view, const LayoutState& state);
// A line as text, spans placed at their columns, for tests and transcripts.
std::string LineText(const ScreenLine& line);
// Whether a button closes its window (by its name or handler), so it stays in sight.
bool ClosesWindow(const ViewButton& button);

}  // namespace vrpg
