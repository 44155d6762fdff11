#include "app/script/script.h"

#include <gtest/gtest.h>

namespace vrpg {
namespace {

TEST(ParseScript, ReadsEveryCommandWithItsArguments) {
    ScriptParseResult r = ParseScript(
        "# first run\n"
        "\n"
        "  wait 1.5\n"
        "frames 3\n"
        "press ButtonEvent_Apply\n"
        "type 1 Hong Gildong\n"
        "type VillageInput \"  \"\n"
        "type 2 \"say \\\"hi\\\"\"\n"
        "stick -1 0.5 2\n"
        "back\npause\nresume\nquit\n"
        "goto Main Gate\n"
        "set gold[2] 100\n"
        "show\n"
        "expect-scene TitleScene\n"
        "expect-text <color=#099802>+5\n"
        "expect-state playerName \"\"\n"
        "expect-file playersave.sav\r\n");
    ASSERT_EQ(r.error, "");
    ASSERT_EQ(r.commands.size(), 18u);
    const auto& c = r.commands;
    EXPECT_EQ(c[0].op, ScriptOp::Wait);
    EXPECT_EQ(c[0].line, 3);
    EXPECT_DOUBLE_EQ(c[0].number, 1.5);
    EXPECT_EQ(c[3].words, (std::vector<std::string>{"1", "Hong Gildong"}));
    EXPECT_EQ(c[4].words, (std::vector<std::string>{"VillageInput", "  "}));
    EXPECT_EQ(c[5].words[1], "say \"hi\"");
    EXPECT_DOUBLE_EQ(c[6].dx, -1);
    EXPECT_DOUBLE_EQ(c[6].dy, 0.5);
    EXPECT_DOUBLE_EQ(c[6].number, 2);
    EXPECT_EQ(c[11].words[0], "Main Gate");
    EXPECT_EQ(c[12].words, (std::vector<std::string>{"gold[2]", "100"}));
    EXPECT_EQ(c[15].words[0], "<color=#099802>+5");  // '#' inside a text is no comment
    EXPECT_EQ(c[16].words, (std::vector<std::string>{"playerName", ""}));
    EXPECT_EQ(c[17].words[0], "playersave.sav");
}

TEST(ParseScript, NamesTheFirstBadLine) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"wait 1\njump\n", "line 2: unknown command \"jump\""},
        {"wait\n", "line 1: expected \"wait SECONDS\""},
        {"wait -1\n", "line 1: expected \"wait SECONDS\""},
        {"frames 2.5\n", "line 1: expected \"frames N\""},
        {"stick 1 0\n", "line 1: expected \"stick DX DY SECONDS\""},
        {"show now\n", "line 1: expected \"show\""},
        {"press\n", "line 1: expected \"press NAME\""},
        {"type 1\n", "line 1: expected \"type FIELD TEXT\""},
        {"type 1 \"open\n", "line 1: missing closing quote"},
        {"set level 3 \"x\" y\n", ""},  // unquoted value: the rest of the line
        {"expect-text \"a\" b\n", "line 1: text after the closing quote"},
    };
    for (auto c : cases) {
        std::string error = ParseScript(c.text).error;
        EXPECT_EQ(error.substr(0, std::string(c.error).size()), c.error) << c.text;
        if (*c.error == 0) {
            EXPECT_EQ(error, "");
        }
    }
}

}  // namespace
}  // namespace vrpg
