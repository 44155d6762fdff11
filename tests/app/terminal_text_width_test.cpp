// Terminal columns of the game's texts: Hangul and kana take two columns, combining marks none,
// emoji two; fitting never splits a letter or leaves a wide letter half past the edge.
#include <gtest/gtest.h>

#include "app/terminal/text_width.h"

namespace vrpg {
namespace {

TEST(TextWidth, ColumnsOfEachKindOfLetter) {
    const struct {
        const char* text;
        int columns;
    } cases[] = {
        {"Gold", 4},
        {"케일리", 6},            // Hangul syllables
        {"ゲームスタート", 14},   // katakana, the long-vowel mark included
        {"ひらがな", 8},          // hiragana
        {"e\xCC\x81", 1},         // e + combining acute
        {"\xF0\x9F\x90\xB6", 2},  // dog face emoji
        {"Lv10 용사", 9},
        {"\xEF\xBC\x9C", 2},  // the full-width "<" holder names use
        {"\xE3\x80\x80", 2},  // ideographic space
        {"\xE2\x80\x8B", 0},  // zero-width space
        {"\xC3", 1},          // a cut sequence reads as one column
    };
    for (auto c : cases) EXPECT_EQ(TextColumns(c.text), c.columns) << c.text;
}

TEST(TextWidth, FittingKeepsWholeLetters) {
    const struct {
        const char* text;
        int columns;
        const char* fits;
    } cases[] = {
        {"케일리", 5, "케일"},  // the third letter would need columns 5 and 6
        {"케일리", 6, "케일리"},
        {"Gold", 2, "Go"},
        {"ゲーム", 1, ""},
        {"e\xCC\x81x", 1, "e\xCC\x81"},  // the combining mark stays with its letter
        {"\xF0\x9F\x90\xB6!", 2, "\xF0\x9F\x90\xB6"},
    };
    for (auto c : cases) {
        EXPECT_EQ(FitColumns(c.text, c.columns), c.fits) << c.text << " in " << c.columns;
        EXPECT_LE(TextColumns(FitColumns(c.text, c.columns)), c.columns);
    }
    std::string name = "케일리";
    PopLetter(name);
    EXPECT_EQ(name, "케일");
    EXPECT_EQ(EncodeUtf8(U'케'), "케");
}

}  // namespace
}  // namespace vrpg
