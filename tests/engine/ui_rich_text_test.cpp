// Rich-text markup: what a player reads, and the styled runs a front end draws.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/engine.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text.h"

namespace vrpg {
namespace {

TEST(UiRichText, StripsKnownTagsAndKeepsEverythingElse) {
    struct Case {
        const char* markup;
        const char* plain;
    };
    // A tag is removed only when its name and value are both understood; otherwise its characters
    // stay in the text. A stray '<' must not swallow a real tag right after it, as the "<<b>" row
    // shows, and multi-byte UTF-8 text has to pass through byte for byte.
    const Case cases[] = {
        {"", ""},
        {"plain", "plain"},
        {"I paid Lara <color=#EB1A1A>120<size=18> Gold</size></color>", "I paid Lara 120 Gold"},
        {"<color=#5BFF3CFF>Cevin</color>", "Cevin"},
        {"<b>bold</b> and <i>slanted</i>", "bold and slanted"},
        {"<color=red>named</color>", "named"},
        {"<color=\"#FFF\">quoted</color>", "quoted"},
        {"<color=#FFFFFF><size=40>CRITICAL </size>", "CRITICAL "},  // left open to the end
        {"a <unknown>tag</unknown>", "a <unknown>tag</unknown>"},
        {"bad <color=#12>value</color>", "bad <color=#12>value</color>"},  // so its close closes nothing
        {"<size=big>x</size>", "<size=big>x</size>"},
        {"</color>closes nothing", "</color>closes nothing"},
        {"1 < 2 and 3 > 2", "1 < 2 and 3 > 2"},
        {"<<b>x</b>", "<x"},
        {"open < only", "open < only"},
        {"\xEA\xB8\x88 <color=#099802>500</color>\xEC\x97\x90", "\xEA\xB8\x88 500\xEC\x97\x90"},
    };
    for (const Case& c : cases) EXPECT_EQ(StripRichText(c.markup), c.plain) << c.markup;
}

TEST(UiRichText, RunsCarryColourSizeAndWeight) {
    // Four styles follow each other here: none, coloured, coloured with a size, and bold. Each
    // change of style starts a new run.
    auto runs = ParseRichText("x <color=#099802>+5<size=18> Gold</size></color><b>!</b>");
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0].text, "x ");
    EXPECT_FALSE(runs[0].color.has_value());
    EXPECT_EQ(runs[1].text, "+5");
    // The hex pairs 09, 98 and 02 are 9, 152 and 2, each divided by 255. Alpha is 1 when the tag
    // gives none.
    EXPECT_EQ(runs[1].color, (Color{9 / 255.0f, 152 / 255.0f, 2 / 255.0f, 1}));
    EXPECT_EQ(runs[2].text, " Gold");
    EXPECT_EQ(runs[2].size, 18);
    // The size tag is nested in the colour tag, so its run inherits the colour.
    EXPECT_EQ(runs[2].color, runs[1].color);
    EXPECT_EQ(runs[3].text, "!");
    EXPECT_TRUE(runs[3].bold);
    // A size of 0 means that no size tag applies. It also shows that the 18 ended with its closing
    // tag.
    EXPECT_EQ(runs[3].size, 0);
    // Same style on both sides of a tag that changes nothing visible: one run.
    EXPECT_EQ(ParseRichText("a<b></b>b").size(), 1u);
}

TEST(UiRichText, TextsKeepMarkupVerbatimUnlessRichTextIsOff) {
    Engine engine;
    GameObject* o = engine.NewObject("label");
    Text& t = o->AddComponent<Text>();
    t.text = "<color=#FF3232>-30</color>";
    EXPECT_EQ(t.text, "<color=#FF3232>-30</color>");
    EXPECT_EQ(t.plainText(), "-30");
    // The switch takes effect on the next plainText() call, without setting the text again.
    t.supportRichText = false;
    EXPECT_EQ(t.plainText(), t.text);
    TextMesh& m = engine.NewObject("damage")->AddComponent<TextMesh>();
    m.text = "<color=#FA6501><size=40>CRITICAL </size>12";
    // The colour tag is never closed, yet it is still stripped, and the space before the closing
    // size tag is kept.
    EXPECT_EQ(m.plainText(), "CRITICAL 12");
}

}  // namespace
}  // namespace vrpg
