/*
 * Feeds script texts to ParseScript and checks the result, which holds either a list of commands
 * or the text of the first error. Plain commands with their arguments come first, then the
 * messages for bad lines, the nesting of until and loop, and last the include command, which gets
 * its texts from an opener the caller passes in. The good scripts are checked for an empty error
 * before commands are read by index, so a change to the order of lines in a script text also moves
 * the indexes below it.
 */
#include "app/script/script.h"

#include <gtest/gtest.h>

#include <map>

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
        "expect-file playersave.sav\r\n"
        "expect-file playersave.sav playerName Hong Gildong\n");
    ASSERT_EQ(r.error, "");
    // The comment and the blank line give no command, and "back\npause\nresume\nquit\n" gives
    // four, c[7] to c[10]. An ASSERT stops here on a wrong count, as the indexes below would read
    // past the end of a shorter list.
    ASSERT_EQ(r.commands.size(), 19u);
    const auto& c = r.commands;
    EXPECT_EQ(c[0].op, ScriptOp::Wait);
    EXPECT_EQ(c[0].line, 3);
    EXPECT_DOUBLE_EQ(c[0].number, 1.5);
    // An unquoted last argument runs to the end of the line, so a name with a blank in it stays
    // one word.
    EXPECT_EQ(c[3].words, (std::vector<std::string>{"1", "Hong Gildong"}));
    // Quotes keep blanks that stand at the edge of a text, and the field may be a name as well as
    // a number.
    EXPECT_EQ(c[4].words, (std::vector<std::string>{"VillageInput", "  "}));
    EXPECT_EQ(c[5].words[1], "say \"hi\"");
    // The first two numbers go to dx and dy; the seconds go to `number`, the same field that
    // "wait" fills.
    EXPECT_DOUBLE_EQ(c[6].dx, -1);
    EXPECT_DOUBLE_EQ(c[6].dy, 0.5);
    EXPECT_DOUBLE_EQ(c[6].number, 2);
    EXPECT_EQ(c[11].words[0], "Main Gate");
    EXPECT_EQ(c[12].words, (std::vector<std::string>{"gold[2]", "100"}));
    EXPECT_EQ(c[15].words[0], "<color=#099802>+5");  // '#' inside a text is no comment
    // A quoted empty text still counts as a word, so there are two words here and not one.
    EXPECT_EQ(c[16].words, (std::vector<std::string>{"playerName", ""}));
    // This script line ends in "\r\n"; the carriage return must not end up in the file name.
    EXPECT_EQ(c[17].words, (std::vector<std::string>{"playersave.sav"}));
    EXPECT_EQ(c[18].words, (std::vector<std::string>{"playersave.sav", "playerName", "Hong Gildong"}));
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
        {"until 5 wait 1\n", "line 1: waits for an expect-... command"},
        {"until 0 expect-scene 2\n", "line 1: expected \"until SECONDS EXPECT-COMMAND\""},
        {"until 5\n", "line 1: expected \"until SECONDS EXPECT-COMMAND\""},
        {"until 5 expect-fly\n", "line 1: unknown command \"expect-fly\""},
        {"loop 5 expect-scene 2\nend\n", "line 1: expected \"loop SECONDS until EXPECT-COMMAND\""},
        {"wait 1\nend\n", "line 2: end without a loop"},
        {"loop 5 until expect-scene 2\nloop 1 until expect-scene 3\nwait 1\nend\n",
         "line 1: loop without an end: loop 5 until expect-scene 2"},
        {"loop 5 until expect-scene 2\njump\nend\n", "line 2: unknown command \"jump\""},
    };
    for (auto c : cases) {
        std::string error = ParseScript(c.text).error;
        // Compares the start of the message, so the parser may say more after it. An empty
        // expected text would match any message this way, hence the extra check below.
        EXPECT_EQ(error.substr(0, std::string(c.error).size()), c.error) << c.text;
        if (*c.error == 0) {
            EXPECT_EQ(error, "");
        }
    }
}

TEST(ParseScript, UntilAndLoopHoldTheirExpectationAndLoopsNest) {
    ScriptParseResult r = ParseScript(
        "until 5 expect-text Quest Complete!\n"
        "loop 60 until expect-scene 2\n"
        "  goto Enemy\n"
        "  loop 3 until expect-state hp 0\n"
        "    wait 1\n"
        "  end\n"
        "end\n"
        "show\n");
    ASSERT_EQ(r.error, "");
    // Eight lines give three commands at the top: the until, the outer loop and the show. The two
    // ends give none, and the lines between sit in the body of the loop that holds them.
    ASSERT_EQ(r.commands.size(), 3u);
    const ScriptCommand& until = r.commands[0];
    EXPECT_EQ(until.op, ScriptOp::Until);
    EXPECT_DOUBLE_EQ(until.number, 5);
    ASSERT_EQ(until.condition.size(), 1u);
    EXPECT_EQ(until.condition[0].op, ScriptOp::ExpectText);
    EXPECT_EQ(until.condition[0].words[0], "Quest Complete!");
    // until and loop both keep their expectation in `condition`; only the loop has commands to
    // repeat.
    EXPECT_TRUE(until.body.empty());
    const ScriptCommand& loop = r.commands[1];
    EXPECT_EQ(loop.op, ScriptOp::Loop);
    EXPECT_EQ(loop.line, 2);
    EXPECT_EQ(loop.condition[0].op, ScriptOp::ExpectScene);
    ASSERT_EQ(loop.body.size(), 2u);
    EXPECT_EQ(loop.body[0].op, ScriptOp::Goto);
    EXPECT_EQ(loop.body[1].op, ScriptOp::Loop);
    ASSERT_EQ(loop.body[1].body.size(), 1u);
    // Lines are counted through the whole script and do not start again inside a body.
    EXPECT_EQ(loop.body[1].body[0].line, 5);
    EXPECT_EQ(loop.body[1].condition[0].words, (std::vector<std::string>{"hp", "0"}));
    EXPECT_EQ(r.commands[2].op, ScriptOp::Show);
}

TEST(ParseScript, IncludesPutAnotherScriptsLinesInTheirPlace) {
    // A small set of files in memory. The last one includes itself, so its parse can end only
    // through the limit on nesting.
    const std::map<std::string, std::string> files = {
        {"common/names.vrs", "# a shared opening\ntype 1 Hong\nframes 1\n"},
        {"common/bad.vrs", "wait 1\njump\n"},
        {"common/self.vrs", "include common/self.vrs\n"},
    };
    // Returns the text of a script, or nullopt with the reason in `error`. The parser puts that
    // reason at the end of its own message, as the "missing" row below shows.
    ScriptOpener open = [&](const std::string& name, std::string* error) -> std::optional<std::string> {
        if (auto it = files.find(name); it != files.end()) return it->second;
        *error = "missing";
        return std::nullopt;
    };
    ScriptParseResult r = ParseScript(
        "expect-scene TitleScene\ninclude common/names.vrs\nloop 5 until expect-scene 2\n"
        "  include common/names.vrs\nend\n",
        open);
    ASSERT_EQ(r.error, "");
    // The expect-scene, two commands from names.vrs, whose comment line gives none, and the loop.
    ASSERT_EQ(r.commands.size(), 4u);
    EXPECT_EQ(r.commands[1].op, ScriptOp::Type);
    EXPECT_EQ(r.commands[1].line, 2) << "an included line reports the include's line";
    EXPECT_EQ(r.commands[1].source, "common/names.vrs:2: type 1 Hong");
    EXPECT_EQ(r.commands[2].op, ScriptOp::Frames);
    ASSERT_EQ(r.commands[3].body.size(), 2u);
    EXPECT_EQ(r.commands[3].body[0].line, 4);

    const struct {
        const char* text;
        const char* error;
    } bad[] = {
        {"wait 1\ninclude common/bad.vrs\n", "line 2: in common/bad.vrs: line 2: unknown command \"jump\""},
        {"include common/none.vrs\n", "line 1: cannot include common/none.vrs: missing"},
        {"include common/self.vrs\n", "includes nest deeper than"},
        {"include\n", "line 1: expected \"include NAME\""},
    };
    for (auto c : bad) {
        std::string error = ParseScript(c.text, open).error;
        // Looks anywhere in the message, since the row about nesting gives just a piece of it.
        EXPECT_NE(error.find(c.error), std::string::npos) << c.text << ": " << error;
    }
    // Without an opener the include command is still known, but it ends in an error.
    EXPECT_NE(ParseScript("include common/names.vrs\n").error.find("not available"), std::string::npos);
}

}  // namespace
}  // namespace vrpg
