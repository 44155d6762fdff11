#pragma once
// The whole-game script language: one command a line, blank lines and lines starting with
// '#' are skipped. A trailing comment is not recognised, because texts may hold '#'.
// Free text (the TEXT of type and expect-text, the VALUE of set and expect-state) is the
// rest of the line; put it in double quotes to keep blanks at either end ("\"" and "\\"
// escape inside quotes).
// Game time passes only in wait, frames, wait-replies (frames until every web request under
// way is answered), stick (its seconds), back (one frame), until and loop; a scene
// load asked for by a press happens at the end of the next frame.
// `until SECONDS EXPECT...` steps frames until the expectation holds; `loop SECONDS until
// EXPECT...` repeats the lines up to its `end` until it holds. Both fail once SECONDS of
// unscaled game time have passed, so a script waits on what the game decides rather than on
// a fixed count of rounds that any added random draw would shift.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vrpg {

enum class ScriptOp {
    Wait,
    Frames,
    WaitReplies,
    Press,
    Type,
    Stick,
    Back,
    Pause,
    Resume,
    Quit,
    Goto,
    Set,
    Show,
    ExpectScene,
    ExpectText,
    ExpectState,
    ExpectFile,
    ExpectGauge,
    ExpectCaptions,
    ExpectInside,
    Until,
    Loop,
};

struct ScriptCommand {
    int line = 0;        // 1-based line in the script file
    std::string source;  // the line as written, for transcripts and failures
    ScriptOp op{};
    std::vector<std::string> words;        // the arguments, free text last
    double number = 0;                     // seconds (wait, stick) or frames
    double dx = 0, dy = 0;                 // stick
    std::vector<ScriptCommand> condition;  // until, loop: the one expectation waited for
    std::vector<ScriptCommand> body;       // loop: the lines up to its end
};

// Whether the command only looks at the game (the expect-... commands and show).
bool IsExpectation(ScriptOp op);

struct ScriptParseResult {
    std::vector<ScriptCommand> commands;
    std::string error;  // "line N: ..." for the first bad line
};

// `include NAME` puts the lines of another script in its place (shared openings, such as the
// name entry of a new game); `open` gives a named file's text, or nullopt with *error set.
// Included lines keep the include's line number and show where they came from.
using ScriptOpener = std::function<std::optional<std::string>(const std::string& name, std::string* error)>;

ScriptParseResult ParseScript(std::string_view text, const ScriptOpener& open = {});
std::string_view ScriptOpName(ScriptOp op);

}  // namespace vrpg
