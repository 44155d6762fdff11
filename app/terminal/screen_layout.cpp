#include "app/terminal/screen_layout.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "app/front/captions.h"
#include "app/front/front_words.h"
#include "app/front/view_printer.h"
#include "app/terminal/text_width.h"

namespace vrpg {

namespace {

// Elements whose tops are closer than this (screen pixels) share a terminal row.
constexpr float kRowPixels = 24;
constexpr float kScreenWidth = 1280;  // the interface's reference screen
constexpr int kGaugeCells = 10;

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

bool IsCaution(const ViewWindow& w) {
    return w.name == kSaveNoticeWindow || Lower(w.name).find("caution") != std::string::npos;
}

struct Cell {
    ScreenSpot at;
    std::string text;
    Ink ink = Ink::Plain;
};

// Cells as lines of at most `width` columns: the cells of one screen row side by side where
// they stand across the screen, the next on a line of its own when one does not fit, and a
// text longer than a line wrapped.
std::vector<ScreenLine> Flow(std::vector<Cell> cells, int width) {
    std::stable_sort(cells.begin(), cells.end(), [](const Cell& a, const Cell& b) {
        if (std::fabs(a.at.top - b.at.top) >= kRowPixels) return a.at.top > b.at.top;
        return a.at.left < b.at.left;
    });
    std::vector<ScreenLine> lines;
    for (size_t i = 0; i < cells.size();) {
        ScreenLine line;
        int col = 0;
        size_t j = i;
        for (; j < cells.size() && std::fabs(cells[j].at.top - cells[i].at.top) < kRowPixels; ++j) {
            const Cell& c = cells[j];
            int across = static_cast<int>(c.at.left / kScreenWidth * static_cast<float>(width));
            int cols = TextColumns(c.text);
            // Where it stands across the screen, moved left as far as it needs to fit.
            int start = std::max(col, std::min(across, width - cols));
            if (!line.empty() && start + cols > width) {
                lines.push_back(std::move(line));
                line.clear();
                start = std::max(0, std::min(across, width - cols));
            }
            if (start + cols <= width) {
                line.push_back({start, c.text, c.ink});
                col = start + cols + 2;
                continue;
            }
            std::vector<std::string> pieces = WrapColumns(c.text, width - start);
            for (size_t k = 0; k < pieces.size(); ++k) {
                if (k > 0) {
                    lines.push_back(std::move(line));
                    line.clear();
                }
                line.push_back({start, pieces[k], c.ink});
            }
            col = start + TextColumns(pieces.empty() ? std::string() : pieces.back()) + 2;
        }
        lines.push_back(std::move(line));
        i = j;
    }
    return lines;
}

Ink GaugeInk(float fill) {
    return fill >= 0.5f ? Ink::GaugeHigh : fill >= 0.2f ? Ink::GaugeMid : Ink::GaugeLow;
}

std::string ButtonText(const ViewButton& b, bool debug) {
    std::string text = "[" + (b.key ? std::string(1, b.key) : std::string("-")) + "] " + b.caption;
    if (debug) text += " <" + b.name + ">";
    return text;
}

// One window: its lines, and the lines that must stay in sight (its close buttons).
struct Block {
    int window = -1;  // place in the view
    std::string header;
    bool caution = false;
    bool ruled = true;  // a rule line above it
    std::vector<ScreenLine> body, pinned;
    // The window cut short: what pages (texts and lists), and what stays in sight below it (its
    // other buttons and the close ones), so paging never takes "Accept Quest" out of sight.
    std::vector<ScreenLine> listed, actions;
    int need() const { return (ruled ? 1 : 0) + static_cast<int>(body.size() + pinned.size()); }
};

// A button of a numbered run (Outfit3Button, Card12, Socket0): an item of a list the window
// pages through.
bool IsListItem(const ViewButton& b) {
    std::string_view name = b.name;
    if (name.ends_with("Button")) name.remove_suffix(6);
    return !name.empty() && std::isdigit(static_cast<unsigned char>(name.back()));
}

Block BuildBlock(const FrontView& view, int index, int width, const LayoutState& state, int& fieldNumber) {
    const ViewWindow& w = view.windows[static_cast<size_t>(index)];
    Block block;
    block.window = index;
    block.caution = IsCaution(w);
    if (state.debug) block.header = w.name;
    Ink textInk = block.caution ? Ink::Caution : Ink::Plain;
    std::vector<Cell> cells, closers;
    for (const ViewText& text : w.texts) {
        ViewText t = text;
        // A bare number ("0 / 25") says what it counts by the gauge nearest to it.
        if (!w.gauges.empty() && IsBareNumber(t.text)) {
            const ViewGauge* near = nullptr;
            float best = 0;
            for (const ViewGauge& g : w.gauges) {
                float d = std::hypot(g.at.top - t.at.top, g.at.left - t.at.left);
                if (!near || d < best) near = &g, best = d;
            }
            if (near && !near->label.empty()) t.text = near->label + " " + t.text;
        }
        t.text.erase(std::remove(t.text.begin(), t.text.end(), '\r'), t.text.end());  // CR LF texts
        // Each line of a text stands a row lower than the one before.
        float top = t.at.top;
        size_t start = 0;
        for (;;) {
            size_t end = t.text.find('\n', start);
            cells.push_back({{top, t.at.left}, t.text.substr(start, end - start), textInk});
            if (end == std::string::npos) break;
            start = end + 1;
            top -= kRowPixels;
        }
    }
    for (const ViewField& f : w.fields) {
        bool focused = fieldNumber == state.focusedField;
        std::string shown =
            // An empty field shows blanks to fill: "Tab N" says how, where a phone's
            // placeholder would say to tap.
            focused ? state.edit + "_" : (f.text.empty() ? std::string("__________") : f.text);
        std::string text = "[Tab " + std::to_string(++fieldNumber) + ": " + shown + "]";
        if (state.debug) text += " <" + f.name + ">";
        cells.push_back({f.at, text, focused ? Ink::FieldFocused : Ink::Field});
    }
    for (const ViewGauge& g : w.gauges) {
        std::string text = g.label + " " + GaugeBar(g.fill, kGaugeCells);
        if (state.debug) text += " <" + g.name + ">";
        cells.push_back({g.at, text, GaugeInk(g.fill)});
    }
    // A picture is known by its file's name, an asset's: the debug view only.
    if (state.debug)
        for (const ViewPicture& p : w.pictures) cells.push_back({p.at, "[" + p.sprite + "]", Ink::Dim});
    // Laid out a second way for a window cut short: its list (numbered buttons: outfits,
    // cards, sockets) pages with the texts, its other buttons stand below beside the close ones.
    std::vector<Cell> listed = cells, actions;
    for (const ViewButton& b : w.buttons) {
        Cell c{b.at, ButtonText(b, state.debug), b.key ? Ink::Button : Ink::Disabled};
        const bool closes = ClosesWindow(b);
        if (!closes) (IsListItem(b) ? listed : actions).push_back(c);
        (closes ? closers : cells).push_back(std::move(c));
    }
    if (!actions.empty()) {
        block.listed = Flow(std::move(listed), width);
        actions.insert(actions.end(), closers.begin(), closers.end());
        for (size_t i = 0; i < actions.size(); ++i) actions[i].at = {0, static_cast<float>(i)};
        block.actions = Flow(std::move(actions), width);
    }
    // A window of gauges and buttons only (a skill button of the battle HUD) takes one line
    // when it fits in one.
    if (w.texts.empty() && w.fields.empty() && !cells.empty()) {
        int total = -2;
        for (const Cell& c : cells) total += TextColumns(c.text) + 2;
        if (total <= width)
            for (size_t i = 0; i < cells.size(); ++i) cells[i].at = {0, static_cast<float>(i)};
    }
    block.body = Flow(std::move(cells), width);
    // The close buttons side by side on the window's last line, whatever their place.
    for (Cell& c : closers) c.at = {0, 0};
    block.pinned = Flow(std::move(closers), width);
    return block;
}

void Put(ScreenLine& line, int col, std::string text, Ink ink) {
    line.push_back({col, std::move(text), ink});
}

ScreenLine Shifted(const ScreenLine& line, int by) {
    ScreenLine out = line;
    for (Span& s : out) s.col += by;
    return out;
}

std::string Rule(const std::string& label, int width) {
    std::string out = label.empty() ? "+" + std::string(static_cast<size_t>(std::max(0, width - 1)), '-')
                                    : "+- " + label + " ";
    int cols = TextColumns(out);
    if (cols < width) out += std::string(static_cast<size_t>(width - cols), '-');
    return FitColumns(out, width);
}

// The windows in `height` lines of `width` columns from line `top` of the screen.
void PlaceWindows(const FrontView& view, const LayoutState& state, int top, int height, int width,
                  ScreenLayout& out) {
    std::vector<Block> blocks;
    int fieldNumber = 0;
    for (int i = 0; i < static_cast<int>(view.windows.size()); ++i)
        blocks.push_back(BuildBlock(view, i, width - 2, state, fieldNumber));
    if (blocks.empty()) return;
    // Who gets lines first: the topmost window (drawn last on the phone: a caution, the quit
    // dialog), the save notice, then the others top to bottom, the texts in the world last.
    std::vector<int> order;
    int topmost = -1;
    for (int i = static_cast<int>(blocks.size()) - 1; i >= 0; --i)
        if (view.windows[static_cast<size_t>(i)].name != kWorldWindow) {
            topmost = i;
            break;
        }
    if (topmost >= 0) order.push_back(topmost);
    for (int i = 0; i < static_cast<int>(blocks.size()); ++i)
        if (i != topmost && view.windows[static_cast<size_t>(i)].name != kWorldWindow) order.push_back(i);
    for (int i = 0; i < static_cast<int>(blocks.size()); ++i)
        if (view.windows[static_cast<size_t>(i)].name == kWorldWindow) order.push_back(i);

    // Small windows (a gauge and its numbers) stand without a rule above, so a screen of
    // them fits; a window a player works in keeps its rule.
    for (Block& b : blocks)
        b.ruled = state.debug || b.caution || b.window == topmost || b.body.size() + b.pinned.size() >= 3;
    int total = 0;
    for (const Block& b : blocks) total += b.need();
    int room = total > height ? height - 1 : height;  // a line to say what is left out
    std::vector<int> lines(blocks.size(), 0);
    int hidden = 0;
    for (int i : order) {
        const Block& b = blocks[static_cast<size_t>(i)];
        // Cut short, a window shows at least one line of its own and the line saying more.
        int least = (b.ruled ? 3 : 2) + static_cast<int>(b.pinned.size());
        if (b.body.empty() && b.pinned.empty()) continue;  // nothing to show (pictures only)
        int give = b.need() <= room ? b.need() : (room >= least ? room : 0);
        if (give == 0) ++hidden;
        lines[static_cast<size_t>(i)] = give;
        room -= give;
    }

    int row = top;
    for (size_t i = 0; i < blocks.size(); ++i) {
        Block& b = blocks[i];
        int given = lines[i];
        if (given == 0) continue;
        const int ruleLines = b.ruled ? 1 : 0;
        // A window cut short keeps its buttons in sight when they take at most half its lines.
        if (given < b.need() && !b.actions.empty() &&
            2 * static_cast<int>(b.actions.size()) <= given - ruleLines) {
            b.body = b.listed;
            b.pinned = b.actions;
        }
        int bodyLines = given - ruleLines - static_cast<int>(b.pinned.size());
        int overflow = static_cast<int>(b.body.size()) - bodyLines;
        int scroll = 0;
        std::string header = b.header;
        if (overflow > 0 && out.pagedWindow < 0) {
            out.pagedWindow = b.window;
            out.scrollMax = overflow;
            out.page = std::max(1, bodyLines - 1);
            scroll = std::clamp(state.scroll, 0, overflow);
        }
        bool paged = overflow > 0 && out.pagedWindow == b.window;
        if (paged && scroll > 0)
            header += (header.empty() ? "" : " ") + Word(FrontWord::MoreAbove, view.languageCode);
        if (b.ruled)
            Put(out.lines[static_cast<size_t>(row++)], 0, Rule(header, width),
                b.caution ? Ink::Caution : Ink::Dim);
        for (int k = 0; k < bodyLines; ++k) {
            ScreenLine& line = out.lines[static_cast<size_t>(row++)];
            bool last = k == bodyLines - 1;
            if (overflow > 0 && last && scroll < overflow) {
                Put(line, 2, paged ? Word(FrontWord::MoreBelow, view.languageCode) : "...", Ink::Dim);
                continue;
            }
            line = Shifted(b.body[static_cast<size_t>(scroll + k)], 2);
        }
        for (const ScreenLine& p : b.pinned) out.lines[static_cast<size_t>(row++)] = Shifted(p, 2);
    }
    if (hidden > 0)
        Put(out.lines[static_cast<size_t>(row)], 0,
            FitColumns(std::to_string(hidden) + " " + Word(FrontWord::HiddenWindows, view.languageCode),
                       width),
            Ink::Dim);
}

struct MarkLook {
    char symbol;
    Ink ink;
    FrontWord legend;
};
MarkLook LookOf(MapKind kind) {
    switch (kind) {
        case MapKind::Hero:
            return {'@', Ink::Hero, FrontWord::LegendYou};
        case MapKind::Villager:
            return {'v', Ink::Villager, FrontWord::LegendVillager};
        case MapKind::Ally:
            return {'a', Ink::Ally, FrontWord::LegendAlly};
        case MapKind::Enemy:
            return {'e', Ink::Enemy, FrontWord::LegendEnemy};
        case MapKind::Item:
            return {'*', Ink::Item, FrontWord::LegendPickUp};
        case MapKind::Place:
            return {'P', Ink::Place, FrontWord::LegendPlace};
        case MapKind::GateOpen:
            return {'O', Ink::Place, FrontWord::LegendGateOpen};
        case MapKind::GateClosed:
            return {'X', Ink::Place, FrontWord::LegendGateClosed};
        case MapKind::Sign:
            return {'i', Ink::Place, FrontWord::LegendSign};
        case MapKind::House:
            return {'H', Ink::Place, FrontWord::LegendHouse};
        case MapKind::QuestPoint:
            return {'!', Ink::Enemy, FrontWord::LegendQuestPoint};
        case MapKind::Guide:
            return {'!', Ink::Item, FrontWord::LegendGuide};
    }
    return {'?', Ink::Plain, FrontWord::LegendPlace};
}

// The map around the hero, its legend (the kinds of mark it shows) under it.
void PlaceMap(const FrontView& view, const LayoutState& state, int top, int height, int left, int width,
              ScreenLayout& out) {
    int lang = view.languageCode;
    // The legend first, to know how many lines it takes.
    std::vector<MapKind> kinds{MapKind::Hero};
    for (const MapMark& m : view.map)
        if (std::find(kinds.begin(), kinds.end(), m.kind) == kinds.end()) kinds.push_back(m.kind);
    std::vector<ScreenLine> legend(1);
    int col = 0;
    for (MapKind k : kinds) {
        MarkLook look = LookOf(k);
        std::string entry = std::string(1, look.symbol) + " " + Word(look.legend, lang);
        int cols = TextColumns(entry);
        if (col > 0 && col + cols > width) {
            legend.emplace_back();
            col = 0;
        }
        legend.back().push_back({left + col, std::string(1, look.symbol), look.ink});
        legend.back().push_back({left + col + 2, Word(look.legend, lang), Ink::Dim});
        col += cols + 2;
    }
    int mapLines = height - 1 - static_cast<int>(legend.size());
    if (mapLines < 5 || width < 12) return;
    std::string title = Word(FrontWord::Map, lang);
    if (state.debug) {
        char at[64];
        std::snprintf(at, sizeof at, " (x %.1f z %.1f)", view.heroAt.x, view.heroAt.z);
        title += " " + view.mapCentre + at;
    }
    Put(out.lines[static_cast<size_t>(top)], left, title, Ink::Title);
    int gridTop = top + 1;
    int cx = width / 2, cy = mapLines / 2;
    // Terminal cells are about twice as tall as wide.
    float sx = static_cast<float>(width / 2) / kMapRadius, sy = static_cast<float>(mapLines / 2) / kMapRadius;
    std::vector<std::string> used(static_cast<size_t>(mapLines),
                                  std::string(static_cast<size_t>(width), ' '));
    auto free = [&](int x, int y) {
        return x >= 0 && x < width && y >= 0 && y < mapLines && used[y][x] == ' ';
    };
    auto mark = [&](int x, int y, const std::string& text, Ink ink) {
        Put(out.lines[static_cast<size_t>(gridTop + y)], left + x, text, ink);
    };
    used[cy][cx] = '@';
    mark(cx, cy, "@", Ink::Hero);
    // Nearest first: a caption is written only into free cells, so nothing hides a mark.
    for (const MapMark& m : view.map) {
        float right = m.right * sx, up = m.up * sy;
        if (m.far) {
            // On the edge, in its direction.
            float scale =
                std::min(std::fabs(right) > 0.01f ? static_cast<float>(cx - 1) / std::fabs(right) : 1e9f,
                         std::fabs(up) > 0.01f ? static_cast<float>(cy - 1) / std::fabs(up) : 1e9f);
            right *= std::min(scale, 1.0f);
            up *= std::min(scale, 1.0f);
        }
        int x = cx + static_cast<int>(std::lround(right));
        int y = cy - static_cast<int>(std::lround(up));
        if (!free(x, y)) continue;
        MarkLook look = LookOf(m.kind);
        used[y][x] = '#';
        mark(x, y, std::string(1, look.symbol), look.ink);
        // Something it is doing (a float's dip) shows as a "!"; its clip only in the debug view.
        std::string caption = state.debug ? m.name : m.caption;
        if (!m.doing.empty()) caption += state.debug ? " (" + m.doing + ")" : " (!)";
        int room = 0;
        while (free(x + 1 + room, y) && room < 20) ++room;
        std::string shown = FitColumns(caption, room - 2);
        int cols = TextColumns(shown);
        if (cols == 0) continue;
        for (int i = 1; i <= cols + 2 && x + i < width; ++i) used[y][x + i] = '#';
        mark(x + 2, y, shown, Ink::Dim);
    }
    for (size_t i = 0; i < legend.size(); ++i)
        for (Span& s : legend[i]) out.lines[static_cast<size_t>(gridTop + mapLines + i)].push_back(s);
}

void PlaceHelp(const FrontView& view, int top, int height, int width, ScreenLayout& out) {
    int lang = view.languageCode;
    std::vector<Cell> cells;
    float y = 0;
    auto add = [&](const std::string& text, Ink ink) {
        cells.push_back({{y, 0}, text, ink});
        y -= kRowPixels * 2;
    };
    add(Word(FrontWord::HelpTitle, lang), Ink::Title);
    for (size_t start = 0;;) {
        const std::string& keys = Word(FrontWord::HelpKeys, lang);
        size_t end = keys.find('\n', start);
        add("  " + keys.substr(start, end - start), Ink::Plain);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    add(Word(FrontWord::HelpScreenOffers, lang), Ink::Title);
    bool any = false;
    for (const ViewButton* b : view.Buttons())
        if (b->key) {
            add("  " + ButtonText(*b, false), Ink::Button);
            any = true;
        }
    if (!any) add("  " + Word(FrontWord::HelpNoButtons, lang), Ink::Dim);
    if (view.hasHero) add("  " + Word(FrontWord::HelpWalks, lang), Ink::Plain);
    std::vector<ScreenLine> lines = Flow(std::move(cells), width);
    for (int i = 0; i < height && i < static_cast<int>(lines.size()); ++i)
        out.lines[static_cast<size_t>(top + i)] = lines[i];
}

}  // namespace

bool ClosesWindow(const ViewButton& button) {
    std::string words = Lower(button.name + " " + button.handler);
    for (const char* w : {"close", "exit", "cancel", "back"})
        if (words.find(w) != std::string::npos) return true;
    return false;
}

ScreenLayout LayoutScreen(const FrontView& view, const LayoutState& state) {
    ScreenLayout out;
    out.lines.resize(static_cast<size_t>(std::max(0, state.rows)));
    int lang = view.languageCode;
    if (state.cols < kMinColumns || state.rows < kMinRows) {
        out.tooSmall = true;
        if (state.rows <= 0) return out;
        std::string size = std::to_string(state.cols) + "x" + std::to_string(state.rows) + " -> " +
                           std::to_string(kMinColumns) + "x" + std::to_string(kMinRows);
        std::vector<std::string> said = WrapColumns(Word(FrontWord::TooSmall, lang) + " " + size, state.cols);
        for (size_t i = 0; i < said.size() && i < out.lines.size(); ++i)
            Put(out.lines[i], 0, said[i], Ink::Caution);
        return out;
    }
    std::string title = " village-rpg";
    if (state.debug)
        title += "  " + (view.sceneName.empty() ? std::string("(unnamed)") : view.sceneName) + " (" +
                 std::to_string(view.sceneIndex) + ")";
    std::string help = "?: " + Word(FrontWord::Help, lang) + " ";
    int pad = state.cols - TextColumns(title) - TextColumns(help);
    Put(out.lines[0], 0, title + std::string(static_cast<size_t>(std::max(1, pad)), ' ') + help, Ink::Title);
    if (view.hasHero) {
        std::string aid = state.target.empty()
                              ? Word(FrontWord::GoToNone, lang)
                              : Word(FrontWord::GoTo, lang) + ": " + state.target + "   (n, g)";
        Put(out.lines[1], 0, FitColumns(aid, state.cols), Ink::Dim);
    } else if (!state.utf8 && view.sceneIndex == 0) {
        Put(out.lines[1], 0, FitColumns(Word(FrontWord::NoUtf8, lang), state.cols), Ink::Caution);
    }
    int top = 2, height = state.rows - 3;
    if (state.help) {
        PlaceHelp(view, top, height, state.cols, out);
    } else {
        int mapWidth = view.hasHero ? std::clamp(state.cols * 2 / 5, 24, 56) : 0;
        int windowsWidth = view.hasHero ? state.cols - mapWidth - 1 : state.cols;
        PlaceWindows(view, state, top, height, windowsWidth, out);
        if (view.hasHero) PlaceMap(view, state, top, height, windowsWidth + 1, mapWidth, out);
    }
    if (!state.notice.empty()) Put(out.lines.back(), 0, FitColumns(state.notice, state.cols), Ink::Notice);
    return out;
}

std::string LineText(const ScreenLine& line) {
    std::string out;
    int col = 0;
    std::vector<Span> spans = line;
    std::stable_sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) { return a.col < b.col; });
    for (const Span& s : spans) {
        if (s.col > col) out += std::string(static_cast<size_t>(s.col - col), ' ');
        out += s.text;
        col = std::max(col, s.col) + TextColumns(s.text);
    }
    return out;
}

}  // namespace vrpg
