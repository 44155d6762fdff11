/*
 * Builds small FrontViews by hand, lays them out with LayoutScreen for a given number of columns
 * and rows, and reads the resulting lines back as plain text. Screen turns a layout into strings,
 * Shows searches them, and Dump prints them when a check fails. The paging tests lay the same view
 * out twice: the first layout reports scrollMax, which is then fed back through LayoutState to
 * reach the last page. WrapColumns, which breaks text by columns, is tested on its own first.
 */
#include "app/terminal/screen_layout.h"

#include <gtest/gtest.h>

#include "app/front/front_words.h"
#include "app/terminal/text_width.h"
#include "core/scene/method_names.h"

namespace vrpg {
namespace {

// Screen pixels from the top of a 720-high reference screen, as the view carries them.
ScreenSpot Row(int n, float left = 0) { return {700.0f - 40.0f * static_cast<float>(n), left}; }

ViewButton MakeButton(std::string name, std::string caption, char key, int row, float left = 0) {
    ViewButton b;
    b.name = std::move(name);
    // The label copies the caption before the next line moves it away; in the other order the
    // label would be taken from a moved-from string.
    b.label = caption;
    b.caption = std::move(caption);
    b.key = key;
    b.at = Row(row, left);
    return b;
}

std::vector<std::string> Screen(const ScreenLayout& layout) {
    std::vector<std::string> out;
    for (const ScreenLine& l : layout.lines) out.push_back(LineText(l));
    return out;
}

// Each line is searched by itself, so a text that was wrapped over two lines is not found whole.
// Tests that expect wrapping look for the pieces.
bool Shows(const ScreenLayout& layout, const std::string& text) {
    for (const std::string& l : Screen(layout))
        if (l.find(text) != std::string::npos) return true;
    return false;
}

// The bar marks the left edge of each line, which makes leading blanks and empty lines visible in
// a failure message.
std::string Dump(const ScreenLayout& layout) {
    std::string out;
    for (const std::string& l : Screen(layout)) out += "|" + l + "\n";
    return out;
}

// Width is counted in columns, not bytes or letters. "blocking the" fills 12 columns exactly and
// stays on one line, while a Japanese letter takes two columns, so a limit of 6 holds three of
// them. An empty text gives one empty line, not an empty list.
TEST(WrapColumns, BreaksAtBlanksElseBetweenWideLettersElseInsideAWord) {
    struct Case {
        std::string text;
        int columns;
        std::vector<std::string> lines;
    } cases[] = {
        {"blocking the road to the village", 12, {"blocking the", "road to the", "village"}},
        {"short", 12, {"short"}},
        {"two\nlines", 12, {"two", "lines"}},
        {"abcdefghij", 4, {"abcd", "efgh", "ij"}},
        {"한국어 문장을 나눕니다", 8, {"한국어", "문장을", "나눕니다"}},
        {"日本語の文章です", 6, {"日本語", "の文章", "です"}},
        {"", 5, {""}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WrapColumns(c.text, c.columns), c.lines) << c.text;
        // Checked apart from the expected lines, so that a row added to the table with too wide a
        // line in it fails too.
        for (const std::string& line : WrapColumns(c.text, c.columns))
            EXPECT_LE(TextColumns(line), c.columns);
    }
}

TEST(ScreenLayout, LongTextsWrapInsideTheirWindowAndNoLinePassesTheEdge) {
    FrontView view;
    ViewWindow w;
    w.name = "DialogWindow";
    // At 60 columns the first line ends after "to the", 52 columns in; " village!" would bring it
    // to 61, one past the edge, even before any margin is taken off.
    w.texts.push_back(
        {"Where am I...? Monsters are blocking the road to the village! Let's find the gate.", Row(0)});
    w.buttons.push_back(MakeButton("DialogButton", "▶", '1', 2, 900));
    view.windows.push_back(w);
    ScreenLayout layout = LayoutScreen(view, {.cols = 60, .rows = 20});
    EXPECT_TRUE(Shows(layout, "Where am I...? Monsters are blocking the road to the")) << Dump(layout);
    EXPECT_TRUE(Shows(layout, "village! Let's find the gate.")) << Dump(layout);
    EXPECT_TRUE(Shows(layout, "[1] ▶")) << Dump(layout);
    for (const std::string& line : Screen(layout)) EXPECT_LE(TextColumns(line), 60) << line;
}

// A shop with more goods than lines: it pages, its close button and the quit dialog over
// it always in sight.
struct TallShop : ::testing::Test {
    FrontView view;
    TallShop() {
        ViewWindow shop;
        shop.name = "npcSmithyWindow";
        // Forty goods cannot fit 24 rows, which forces paging. The keys run through the alphabet
        // and start again, so Outfit 0 and Outfit 26 share 'a', and Outfit 23 has the same 'x' as
        // the close button. That is why the tests look for "[x] X" with its caption and not for
        // the key alone.
        for (int i = 0; i < 40; ++i)
            shop.buttons.push_back(MakeButton("Outfit" + std::to_string(i) + "Button",
                                              "Outfit " + std::to_string(i), static_cast<char>('a' + i % 26),
                                              i + 1));
        shop.buttons.push_back(MakeButton("SmithyCloseButton", "X", 'x', 0, 1200));
        view.windows.push_back(shop);
    }
};

TEST_F(TallShop, PagesWithTheCloseButtonOnEveryPage) {
    ScreenLayout first = LayoutScreen(view, {.cols = 80, .rows = 24});
    // pagedWindow is an index into view.windows; the shop is the one window there, so it is 0.
    ASSERT_EQ(first.pagedWindow, 0);
    ASSERT_GT(first.scrollMax, 0);
    EXPECT_TRUE(Shows(first, "[x] X")) << Dump(first);
    EXPECT_TRUE(Shows(first, "Outfit 0")) << Dump(first);
    // The view sets no languageCode, so this also relies on its default reading as language 2,
    // English.
    EXPECT_TRUE(Shows(first, Word(FrontWord::MoreBelow, 2))) << Dump(first);
    LayoutState end{.cols = 80, .rows = 24};
    end.scroll = first.scrollMax;
    ScreenLayout last = LayoutScreen(view, end);
    EXPECT_TRUE(Shows(last, "[x] X")) << Dump(last);
    EXPECT_TRUE(Shows(last, "Outfit 39")) << Dump(last);
    EXPECT_FALSE(Shows(last, "Outfit 0 ")) << Dump(last);
    EXPECT_TRUE(Shows(last, Word(FrontWord::MoreAbove, 2))) << Dump(last);
    // Every good is on one page or the next.
    for (int i = 0; i < 40; ++i) {
        bool seen = false;
        // Steps a page at a time from the top, as a player would. The step comes from the layout,
        // so page has to be above zero for the loop to move on.
        for (int s = 0; s <= first.scrollMax && !seen; s += first.page) {
            LayoutState at{.cols = 80, .rows = 24};
            at.scroll = s;
            seen = Shows(LayoutScreen(view, at), "Outfit " + std::to_string(i) + " ") ||
                   Shows(LayoutScreen(view, at), "Outfit " + std::to_string(i) + "\n") ||
                   Shows(LayoutScreen(view, at), "] Outfit " + std::to_string(i));
        }
        // The steps can jump over the last position: with a page of 10 and a scrollMax of 25 they
        // visit 0, 10 and 20 but not 25. The end is therefore looked at separately.
        if (!seen) {
            LayoutState at{.cols = 80, .rows = 24};
            at.scroll = first.scrollMax;
            seen = Shows(LayoutScreen(view, at), "Outfit " + std::to_string(i));
        }
        EXPECT_TRUE(seen) << "Outfit " << i;
    }
}

TEST_F(TallShop, TheTopmostWindowShowsWholeOverATallOne) {
    ViewWindow quit;
    quit.name = "QuitWindow";
    quit.texts.push_back({"Quit the game?", Row(5)});
    quit.buttons.push_back(MakeButton("QuitYesButton", "Yes", '1', 7, 400));
    quit.buttons.push_back(MakeButton("QuitNoButton", "No", '2', 7, 800));
    // Windows later in the list lie over earlier ones, so pushing the dialog last puts it on top
    // of the shop.
    view.windows.push_back(quit);
    // 60 by 20 is the smallest size that LayoutScreen accepts, so the middle pair is the tightest
    // case.
    for (auto [cols, rows] : {std::pair{80, 24}, std::pair{60, 20}, std::pair{120, 40}}) {
        ScreenLayout layout = LayoutScreen(view, {.cols = cols, .rows = rows});
        EXPECT_TRUE(Shows(layout, "Quit the game?")) << Dump(layout);
        EXPECT_TRUE(Shows(layout, "[1] Yes")) << Dump(layout);
        EXPECT_TRUE(Shows(layout, "[2] No")) << Dump(layout);
        EXPECT_TRUE(Shows(layout, "[x] X")) << Dump(layout);  // the shop below keeps its way out
    }
}

// A window whose texts do not fit pages through them with all its buttons in sight: the quest
// board's "Accept Quest" sits below its long explanation on the phone.
TEST(ScreenLayout, AWindowTooLongForItsTextsKeepsEveryButtonInSight) {
    FrontView view;
    view.hasHero = true;
    ViewWindow hud;
    hud.name = "StatusBar";
    hud.texts.push_back({"Gold 500", Row(0)});
    hud.texts.push_back({"Spirit EXP 0", Row(0, 400)});
    view.windows.push_back(hud);
    ViewWindow board;
    board.name = "QuestWindow";
    board.texts.push_back({"Slime hunt", Row(1)});
    // With the title this makes 25 lines of text, more than either screen below has rows, before
    // the buttons and the status bar take theirs.
    for (int i = 0; i < 24; ++i)
        board.texts.push_back({"Line " + std::to_string(i) + " of what the quest asks and pays", Row(2 + i)});
    // Row 27 lies two rows under the last line of text, which is on row 25. A layout that simply
    // went from top to bottom would leave this button off the first page.
    board.buttons.push_back(MakeButton(method::kButtonEvent_ProgressQuest, "Accept Quest", '1', 27));
    board.buttons.push_back(MakeButton("QuestCloseButton", "X", '2', 1, 1200));
    view.windows.push_back(board);
    for (auto [cols, rows] : {std::pair{80, 24}, std::pair{60, 20}}) {
        LayoutState state{.cols = cols, .rows = rows};
        ScreenLayout first = LayoutScreen(view, state);
        // The status bar is window 0, so 1 says that the board is what pages.
        ASSERT_EQ(first.pagedWindow, 1) << Dump(first);
        state.scroll = first.scrollMax;
        ScreenLayout last = LayoutScreen(view, state);
        // The buttons are looked for at both ends of the scroll range, while the title and the
        // last line are each asked for at one end only.
        for (const ScreenLayout* page : {&first, &last}) {
            EXPECT_TRUE(Shows(*page, "[1] Accept Quest")) << Dump(*page);
            EXPECT_TRUE(Shows(*page, "[2] X")) << Dump(*page);
        }
        EXPECT_TRUE(Shows(first, "Slime hunt")) << Dump(first);
        EXPECT_TRUE(Shows(last, "Line 23")) << Dump(last);
    }
}

// A shop cut short pages through its goods and keeps what it does with them in sight.
TEST(ScreenLayout, AShopCutShortPagesItsGoodsAndKeepsItsOtherButtonsInSight) {
    FrontView view;
    view.hasHero = true;
    ViewWindow shop;
    shop.name = "smithyWindow";
    // The full stop ends each caption so that a search for "Outfit 1." does not also match "Outfit
    // 10.", which the last check of this test depends on.
    for (int i = 1; i <= 10; ++i)
        shop.buttons.push_back(MakeButton("Outfit" + std::to_string(i) + "Button",
                                          "Outfit " + std::to_string(i) + ".", static_cast<char>('a' + i),
                                          i));
    shop.texts.push_back({"Wind Garb", Row(11)});
    for (int i = 0; i < 8; ++i)
        shop.texts.push_back({"What it does, line " + std::to_string(i), Row(12 + i)});
    // Craft sits at the bottom, under the goods and their description, yet it has to stay in sight
    // while the goods scroll.
    shop.buttons.push_back(MakeButton("SmithyBuyButton", "Craft", '1', 21));
    shop.buttons.push_back(MakeButton("SmithyCloseButton", "X", '2', 0, 1200));
    view.windows.push_back(shop);
    LayoutState state{.cols = 80, .rows = 24};
    ScreenLayout first = LayoutScreen(view, state);
    ASSERT_EQ(first.pagedWindow, 0) << Dump(first);
    state.scroll = first.scrollMax;
    ScreenLayout last = LayoutScreen(view, state);
    for (const ScreenLayout* page : {&first, &last}) {
        EXPECT_TRUE(Shows(*page, "[1] Craft")) << Dump(*page);
        EXPECT_TRUE(Shows(*page, "[2] X")) << Dump(*page);
    }
    EXPECT_TRUE(Shows(first, "Outfit 1.")) << Dump(first);
    // Proves that the list of goods is what moved: the first one is gone at the end of the range
    // while Craft and X are still there.
    EXPECT_FALSE(Shows(last, "Outfit 1.")) << Dump(last);
}

// Windows left out are counted on a line that stays out of the map's column, whatever the
// language's words for it.
TEST(ScreenLayout, TheCountOfWindowsLeftOutKeepsClearOfTheMap) {
    // Runs in each language because the words for the count differ in width, and Korean and
    // Japanese letters take two columns each.
    for (int language : {1, 2, 3}) {
        FrontView view;
        view.hasHero = true;
        view.languageCode = language;
        // Twelve windows of three lines need 36 rows on a screen of 24, so some have to be left
        // out.
        for (int i = 0; i < 12; ++i) {
            ViewWindow w;
            w.name = "Panel" + std::to_string(i);
            for (int k = 0; k < 3; ++k) w.texts.push_back({"line " + std::to_string(k), Row(k)});
            view.windows.push_back(w);
        }
        ScreenLayout layout = LayoutScreen(view, {.cols = 80, .rows = 24});
        EXPECT_TRUE(Shows(layout, "@ " + Word(FrontWord::LegendYou, language))) << Dump(layout);
        // Takes each pair of spans on a line and asks that the one starting further left ends no
        // later than the other begins. A span at column 10 with three wide letters ends at 16, so
        // its neighbour may start at 16 but not at 15. Two spans at the same column are compared
        // both ways round.
        for (const ScreenLine& line : layout.lines)
            for (size_t i = 0; i < line.size(); ++i)
                for (size_t j = 0; j < line.size(); ++j)
                    if (i != j && line[i].col <= line[j].col) {
                        EXPECT_LE(line[i].col + TextColumns(line[i].text), line[j].col) << Dump(layout);
                    }
    }
}

TEST(ScreenLayout, BelowTheSmallestSizeTheScreenSaysSoInThePlayersLanguage) {
    FrontView view;
    for (int language : {1, 2, 3}) {
        view.languageCode = language;
        ScreenLayout layout = LayoutScreen(view, {.cols = 50, .rows = 15});
        EXPECT_TRUE(layout.tooSmall);
        // The message may wrap on so narrow a screen, so the lines are joined before the search.
        std::string all;
        for (const std::string& l : Screen(layout)) all += l;
        // Only the first nine bytes are compared, as a wrap further on could change the blanks.
        // Korean and Japanese letters take three bytes each in UTF-8, so nine bytes hold three
        // whole ones.
        EXPECT_NE(all.find(Word(FrontWord::TooSmall, language).substr(0, 9)), std::string::npos) << all;
        EXPECT_NE(all.find("60x20"), std::string::npos) << all;
    }
    // The limit itself is allowed: 60 by 20 is laid out as usual.
    EXPECT_FALSE(LayoutScreen(view, {.cols = 60, .rows = 20}).tooSmall);
}

TEST(ScreenLayout, ObjectNamesShowOnlyInTheDebugView) {
    FrontView view;
    view.sceneName = "VillageScene";
    view.sceneIndex = 2;
    view.hasHero = true;
    ViewWindow w;
    w.name = "npcStateWindow02";
    // A value of 0.5 fills five of the bar's ten cells and reads 50%.
    w.gauges.push_back({"HpGauge", "HP", 0.5f, Row(0)});
    w.buttons.push_back(MakeButton("Outfit1Button", "Wear", '1', 1));
    w.buttons.push_back(MakeButton("BuildingCloseButton", "X", '2', 2));
    view.windows.push_back(w);
    // The object name and the caption differ here, so finding "Caley" on the screen can only mean
    // that the object name was shown.
    view.map.push_back({"Caley", "케일리", MapKind::Villager, 3, 0});
    for (bool debug : {false, true}) {
        LayoutState state{.cols = 120, .rows = 40};
        state.debug = debug;
        ScreenLayout layout = LayoutScreen(view, state);
        // Comparing with debug checks both directions: the names must be absent in the normal view
        // and present in the debug view.
        for (const char* name : {"VillageScene", "npcStateWindow02", "HpGauge", "Outfit1Button", "Caley"})
            EXPECT_EQ(Shows(layout, name), debug) << name << "\n" << Dump(layout);
        EXPECT_TRUE(Shows(layout, "HP [#####.....] 50%")) << Dump(layout);
        EXPECT_TRUE(Shows(layout, "[1] Wear")) << Dump(layout);
    }
}

TEST(ScreenLayout, TheMapLegendNamesTheMarksShownInThePlayersLanguage) {
    FrontView view;
    view.hasHero = true;
    // A villager, an open gate and a sign, but no enemy: the legend must name the first three and
    // leave the enemy out. The gate has the hero's own first coordinate, 0, and lies 40 away along
    // the second.
    view.map = {{"Tommy", "Tommy", MapKind::Villager, 2, 1},
                {"GateFx", "gate", MapKind::GateOpen, 0, 40, true},
                {"SignBoard_Shop0", "sign", MapKind::Sign, -4, -2}};
    for (int language : {1, 2, 3}) {
        view.languageCode = language;
        ScreenLayout layout = LayoutScreen(view, {.cols = 120, .rows = 40});
        for (FrontWord w : {FrontWord::Map, FrontWord::LegendYou, FrontWord::LegendVillager,
                            FrontWord::LegendGateOpen, FrontWord::LegendSign})
            EXPECT_TRUE(Shows(layout, Word(w, language))) << Word(w, language) << "\n" << Dump(layout);
        EXPECT_FALSE(Shows(layout, Word(FrontWord::LegendEnemy, language))) << Dump(layout);
    }
    // The far gate stands on the map's top edge, right above the hero.
    view.languageCode = 2;
    ScreenLayout layout = LayoutScreen(view, {.cols = 120, .rows = 40});
    int heroRow = -1, gateRow = -1, heroCol = -1, gateCol = -1;
    for (int r = 0; r < static_cast<int>(layout.lines.size()); ++r)
        for (const Span& s : layout.lines[static_cast<size_t>(r)]) {
            // Scanning runs from the top and keeps the first match, since the legend shows an "@"
            // as well. Row and column are set together so that both come from the same span.
            if (s.text == "@" && s.ink == Ink::Hero && heroRow < 0) heroRow = r, heroCol = s.col;
            if (s.text == "O" && gateRow < 0) gateRow = r, gateCol = s.col;
        }
    ASSERT_GE(heroRow, 0);
    ASSERT_GE(gateRow, 0);
    EXPECT_EQ(gateRow, 4) << Dump(layout);  // the first line under the map's title and one free
    EXPECT_EQ(gateCol, heroCol);
}

}  // namespace
}  // namespace vrpg
