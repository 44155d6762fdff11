// Input fields: the character limit, placeholder and edit events.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/ui/input_field.h"

namespace vrpg {
namespace {

// Builds an input field with two child texts, one showing the content and one serving as
// placeholder, and checks what the field keeps, shows and announces. Text goes in through SetText,
// SetTextWithoutNotify or EnterText; all three apply the same filter and limit, but EnterText also
// ends the edit and can be refused.
struct UiInputFieldTest : ::testing::Test {
    Engine engine;
    GameObject* object = engine.NewObject("HeroName");
    InputField& field = object->AddComponent<InputField>();
    Text& shown = engine.NewObject("Text", &object->transform())->AddComponent<Text>();
    Text& hint = engine.NewObject("Placeholder", &object->transform())->AddComponent<Text>();
    UiInputFieldTest() {
        field.textComponent = &shown;
        field.placeholder = &hint;
        hint.text = "Enter a name";
    }
};

TEST_F(UiInputFieldTest, TextHonoursTheLimitInCharactersHoweverItIsSet) {
    struct Case {
        int limit;
        const char* in;
        const char* want;
    };
    // A limit of 0 means none. The Hangul characters take three bytes each, so a limit of 3 keeps
    // nine bytes, not three. In the last row only the escape byte goes and the printable "[31m"
    // stays; its literal is split because "\x07b" would be read as one longer hex escape.
    const Case cases[] = {
        {5, "Cevin", "Cevin"},
        {5, "Cevinia", "Cevin"},
        {0, "no limit at all here", "no limit at all here"},
        {3, "\xEA\xB9\x80\xEC\xB2\xA0\xEC\x88\x98\xEC\x98\x81",
         "\xEA\xB9\x80\xEC\xB2\xA0\xEC\x88\x98"},  // 4 Hangul -> 3
        {4, "ab\ncd", "abcd"},                     // single line: breaks dropped before counting
        {4, "    ", "    "},                       // blanks are characters like any other
        {0,
         "Bo\x1B[31m\x07"
         "b\x7F",
         "Bo[31mb"},  // control characters are never typed text
    };
    for (const Case& c : cases) {
        field.SetCharacterLimit(c.limit);
        field.SetText(c.in);
        EXPECT_EQ(field.text(), c.want) << c.in;
        EXPECT_EQ(shown.text, c.want) << c.in;
        field.SetTextWithoutNotify(c.in);
        EXPECT_EQ(field.text(), c.want) << c.in;
        // True means the entry was accepted, even when the text was shortened, as with "Cevinia".
        EXPECT_TRUE(field.EnterText(c.in));
        EXPECT_EQ(field.text(), c.want) << c.in;
    }
    // A lower limit shortens what is there.
    field.SetCharacterLimit(0);
    field.SetText("Albert");
    field.SetCharacterLimit(2);
    EXPECT_EQ(field.text(), "Al");
}

TEST_F(UiInputFieldTest, PlaceholderShowsWhileEmpty) {
    EXPECT_EQ(field.placeholderText(), "Enter a name");
    // The hint is shown and hidden through its enabled flag; its own text stays untouched.
    EXPECT_TRUE(hint.enabled());
    field.SetText("Cevin");
    EXPECT_FALSE(hint.enabled());
    field.SetText("");
    EXPECT_TRUE(hint.enabled());
}

TEST_F(UiInputFieldTest, EditEventsAndWhoMayType) {
    std::vector<std::string> changed, ended;
    field.onValueChanged.AddListener([&](const std::string& s) { changed.push_back(s); });
    field.onEndEdit.AddListener([&](const std::string& s) { ended.push_back(s); });
    field.SetText("a");
    field.SetText("a");  // no change, no event
    EXPECT_TRUE(field.EnterText("ab"));
    EXPECT_TRUE(field.EnterText("ab"));  // leaving the field always ends the edit
    // Four writes give two changes, since each repeat is silent, while both EnterText calls report
    // an end.
    EXPECT_EQ(changed, (std::vector<std::string>{"a", "ab"}));
    EXPECT_EQ(ended, (std::vector<std::string>{"ab", "ab"}));

    field.interactable = false;
    EXPECT_FALSE(field.EnterText("zz"));
    // Made interactable again so that the next refusal can only come from the inactive object.
    field.interactable = true;
    object->SetActive(false);
    EXPECT_FALSE(field.EnterText("zz"));
    EXPECT_EQ(field.text(), "ab");
    EXPECT_EQ(ended.size(), 2u);
}

}  // namespace
}  // namespace vrpg
