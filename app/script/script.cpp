/*
 * Turns script text into a list of commands and stops at the first bad line. Parse cuts the text
 * into lines and hands them to ParseLine, which finds the command in kOps and lets ParseArgs read
 * the arguments by the row's shape. An until or loop line goes back through ParseLine for its
 * expectation, and an include goes back through Parse for the other script's text. Errors travel
 * up as strings, empty for success, gaining the line's text and number on the way. Open loops wait
 * on a stack in Parse until their end line moves them into the list around them.
 */
#include "app/script/script.h"

#include <charconv>
#include <cmath>

namespace vrpg {

namespace {

// The form of a command's arguments, which picks the case in ParseArgs. Parse also needs it to
// open and close loops, because loop and end share one ScriptOp and differ only in shape.
enum class Shape { None, Seconds, Count, Text, WordText, Stick, File, Until, Loop, End };

struct OpInfo {
    std::string_view name;
    ScriptOp op;
    Shape shape;
    std::string_view usage;
};

// Row order matters where two rows share an op: end carries ScriptOp::Loop, and ScriptOpName takes
// the first match, so loop has to stay above it.
constexpr OpInfo kOps[] = {
    {"wait", ScriptOp::Wait, Shape::Seconds, "wait SECONDS"},
    {"frames", ScriptOp::Frames, Shape::Count, "frames N"},
    {"wait-replies", ScriptOp::WaitReplies, Shape::None, "wait-replies"},
    {"press", ScriptOp::Press, Shape::Text, "press NAME"},
    {"type", ScriptOp::Type, Shape::WordText, "type FIELD TEXT"},
    {"stick", ScriptOp::Stick, Shape::Stick, "stick DX DY SECONDS"},
    {"back", ScriptOp::Back, Shape::None, "back"},
    {"pause", ScriptOp::Pause, Shape::None, "pause"},
    {"resume", ScriptOp::Resume, Shape::None, "resume"},
    {"quit", ScriptOp::Quit, Shape::None, "quit"},
    {"goto", ScriptOp::Goto, Shape::Text, "goto NAME"},
    {"set", ScriptOp::Set, Shape::WordText, "set FIELD VALUE"},
    {"show", ScriptOp::Show, Shape::None, "show"},
    {"expect-scene", ScriptOp::ExpectScene, Shape::Text, "expect-scene NAME|INDEX"},
    {"expect-text", ScriptOp::ExpectText, Shape::Text, "expect-text TEXT"},
    {"expect-state", ScriptOp::ExpectState, Shape::WordText, "expect-state FIELD VALUE"},
    {"expect-file", ScriptOp::ExpectFile, Shape::File, "expect-file NAME [FIELD VALUE]"},
    {"expect-gauge", ScriptOp::ExpectGauge, Shape::WordText, "expect-gauge NAME PERCENT"},
    {"expect-captions", ScriptOp::ExpectCaptions, Shape::None, "expect-captions"},
    {"expect-inside", ScriptOp::ExpectInside, Shape::None, "expect-inside"},
    {"until", ScriptOp::Until, Shape::Until, "until SECONDS EXPECT-COMMAND"},
    {"loop", ScriptOp::Loop, Shape::Loop, "loop SECONDS until EXPECT-COMMAND"},
    {"end", ScriptOp::Loop, Shape::End, "end"},
};

// '\r' counts as blank so that lines ending in "\r\n" lose it in Trim.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view TrimLeft(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    return s;
}
std::string_view Trim(std::string_view s) {
    s = TrimLeft(s);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

// Cuts the first word off `rest` and returns it, empty when only blanks were left. `rest` keeps
// the blanks after the word, so callers trim before they test whether anything follows.
std::string_view NextWord(std::string_view& rest) {
    rest = TrimLeft(rest);
    size_t n = 0;
    while (n < rest.size() && !IsBlank(rest[n])) ++n;
    std::string_view w = rest.substr(0, n);
    rest.remove_prefix(n);
    return w;
}

// The rest of a line as free text: verbatim when quoted, else trimmed.
bool FreeText(std::string_view rest, std::string& out, std::string& error) {
    rest = Trim(rest);
    out.clear();
    // A quote matters only as the first character: say "hi" stays as written, quotes included.
    if (rest.empty() || rest.front() != '"') {
        out = std::string(rest);
        return true;
    }
    for (size_t i = 1; i < rest.size(); ++i) {
        char c = rest[i];
        // A backslash escapes only a quote or another backslash. Before any other character it is
        // kept as an ordinary character.
        if (c == '\\' && i + 1 < rest.size() && (rest[i + 1] == '"' || rest[i + 1] == '\\')) {
            out += rest[++i];
        } else if (c == '"') {
            if (!Trim(rest.substr(i + 1)).empty()) {
                error = "text after the closing quote";
                return false;
            }
            return true;
        } else {
            out += c;
        }
    }
    error = "missing closing quote";
    return false;
}

// The whole word has to be a number: "3s" leaves a character over and fails. from_chars ignores
// the locale and takes no leading plus sign, but it does accept "inf" and "nan", hence the
// isfinite test.
bool Number(std::string_view word, double& out) {
    if (word.empty()) return false;
    auto [p, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
    return ec == std::errc{} && p == word.data() + word.size() && std::isfinite(out);
}

// Declared ahead because the parsers call in a circle: ParseLine, ParseArgs, ParseCondition,
// ParseLine.
std::string ParseLine(std::string_view body, int lineNo, ScriptCommand& cmd, const OpInfo*& info);

// The expectation an until or loop waits for: one expect-... command on the same line.
std::string ParseCondition(std::string_view rest, int lineNo, ScriptCommand& cmd) {
    ScriptCommand condition;
    const OpInfo* info = nullptr;
    if (std::string e = ParseLine(Trim(rest), lineNo, condition, info); !e.empty()) return e;
    // show counts as an expectation but cannot fail, so waiting for it would mean nothing. Testing
    // the op also refuses an until, loop or end in this place.
    if (!IsExpectation(condition.op) || condition.op == ScriptOp::Show)
        return "waits for an expect-... command";
    cmd.condition.push_back(std::move(condition));
    return {};
}

std::string ParseArgs(const OpInfo& info, std::string_view rest, int lineNo, ScriptCommand& cmd) {
    std::string bad = std::string("expected \"") + std::string(info.usage) + "\"";
    switch (info.shape) {
        case Shape::None:
            return Trim(rest).empty() ? "" : bad;
        case Shape::Seconds:
        case Shape::Count: {
            std::string_view w = NextWord(rest);
            if (!Number(w, cmd.number) || cmd.number < 0 || !Trim(rest).empty()) return bad;
            // A count may be written in any way that yields a whole number: 2.0 and 1e2 pass, 2.5
            // does not.
            if (info.shape == Shape::Count && cmd.number != std::floor(cmd.number)) return bad;
            cmd.words.emplace_back(w);
            return {};
        }
        case Shape::Stick: {
            std::string_view x = NextWord(rest), y = NextWord(rest), s = NextWord(rest);
            if (!Number(x, cmd.dx) || !Number(y, cmd.dy) || !Number(s, cmd.number) || cmd.number < 0 ||
                !Trim(rest).empty())
                return bad;
            return {};
        }
        case Shape::Text: {
            std::string text, error;
            if (!FreeText(rest, text, error)) return error;
            // Also refuses a quoted empty text, which expect-text would find in any visible text.
            if (text.empty()) return bad;
            cmd.words.push_back(std::move(text));
            return {};
        }
        case Shape::WordText: {
            std::string_view w = NextWord(rest);
            std::string text, error;
            if (w.empty()) return bad;
            if (!FreeText(rest, text, error)) return error;
            // An empty value must be written as "" so a forgotten argument is not taken for one.
            if (text.empty() && Trim(rest).empty()) return bad;
            cmd.words.emplace_back(w);
            cmd.words.push_back(std::move(text));
            return {};
        }
        case Shape::File: {
            // A file name, then optionally a saved field and its value (free text).
            std::string_view name = NextWord(rest);
            if (name.empty()) return bad;
            cmd.words.emplace_back(name);
            if (Trim(rest).empty()) return {};
            // The WordText case appends to words, so "expect-file NAME FIELD VALUE" ends with
            // three words and the name alone with one; the runner tells the two checks apart by
            // that count. The usage stays that of expect-file for the error message.
            return ParseArgs({info.name, info.op, Shape::WordText, info.usage}, rest, lineNo, cmd);
        }
        case Shape::Until:
        case Shape::Loop: {
            if (!Number(NextWord(rest), cmd.number) || cmd.number <= 0) return bad;
            if (info.shape == Shape::Loop && NextWord(rest) != "until") return bad;
            // Caught here so that a missing expectation gives the usage rather than an unknown
            // command with an empty name.
            if (Trim(rest).empty()) return bad;
            return ParseCondition(rest, lineNo, cmd);
        }
        case Shape::End:
            return Trim(rest).empty() ? "" : bad;
    }
    return bad;
}

// One line without its comment or blanks: the command and its arguments.
std::string ParseLine(std::string_view body, int lineNo, ScriptCommand& cmd, const OpInfo*& info) {
    std::string_view rest = body;
    std::string_view word = NextWord(rest);
    info = nullptr;
    for (const OpInfo& i : kOps)
        if (i.name == word) info = &i;
    if (!info) return "unknown command \"" + std::string(word) + "\"";
    cmd.line = lineNo;
    cmd.source = std::string(body);
    cmd.op = info->op;
    // After a bad condition the message holds two texts: the expectation's own, added by the inner
    // ParseLine, then the full line.
    if (std::string e = ParseArgs(*info, rest, lineNo, cmd); !e.empty()) return e + ": " + std::string(body);
    return {};
}

}  // namespace

// The runner lets only these run after the game has quit, and ParseCondition accepts only these,
// less show, after until and loop. An expect-... op left out here would be refused in both places.
bool IsExpectation(ScriptOp op) {
    return op == ScriptOp::Show || op == ScriptOp::ExpectScene || op == ScriptOp::ExpectText ||
           op == ScriptOp::ExpectState || op == ScriptOp::ExpectFile || op == ScriptOp::ExpectGauge ||
           op == ScriptOp::ExpectCaptions || op == ScriptOp::ExpectInside;
}

std::string_view ScriptOpName(ScriptOp op) {
    for (const OpInfo& i : kOps)
        if (i.op == op) return i.name;
    return "?";
}

namespace {

constexpr int kMaxIncludeDepth = 8;  // an include that includes itself stops here

ScriptParseResult Parse(std::string_view text, const ScriptOpener& open, int depth);

// The commands of an included script, as if written at the include's line.
std::string Include(std::string_view body, int lineNo, const ScriptOpener& open, int depth,
                    std::vector<ScriptCommand>& into) {
    std::string_view rest = body;
    NextWord(rest);
    std::string name, error;
    if (!FreeText(rest, name, error)) return error;
    if (name.empty()) return "expected \"include NAME\"";
    // Calling an empty std::function would throw, and ParseScript's default opener is empty.
    if (!open) return "include is not available here";
    // The script given to ParseScript has depth 0, so a chain of eight included scripts works and
    // a ninth is refused.
    if (depth >= kMaxIncludeDepth) return "includes nest deeper than " + std::to_string(kMaxIncludeDepth);
    std::optional<std::string> text = open(name, &error);
    if (!text) return "cannot include " + name + ": " + error;
    ScriptParseResult inner = Parse(*text, open, depth + 1);
    if (!inner.error.empty()) return "in " + name + ": " + inner.error;
    for (ScriptCommand& c : inner.commands) {
        c.source = name + ":" + std::to_string(c.line) + ": " + c.source;
        c.line = lineNo;
        into.push_back(std::move(c));
    }
    return {};
}

}  // namespace

ScriptParseResult ParseScript(std::string_view text, const ScriptOpener& open) {
    return Parse(text, open, 0);
}

namespace {

// Each call has its own stack of loops, so a loop must end in the script that opened it; an
// included script cannot close a loop of the one around it.
ScriptParseResult Parse(std::string_view text, const ScriptOpener& open, int depth) {
    ScriptParseResult r;
    std::vector<ScriptCommand> loops;  // the loops whose end is still to come, innermost last
    // Clears the commands so that a failed parse never returns half a script.
    auto fail = [&r](int lineNo, const std::string& what) {
        r.commands.clear();
        r.error = "line " + std::to_string(lineNo) + ": " + what;
        return r;
    };
    int lineNo = 0;
    while (!text.empty()) {
        size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        ++lineNo;
        std::string_view body = Trim(line);
        if (body.empty() || body.front() == '#') continue;
        // Lines go to the innermost open loop, or to the script itself when none is open. The
        // choice holds only until `loops` changes below, so the last push picks its target anew.
        std::vector<ScriptCommand>& into = loops.empty() ? r.commands : loops.back().body;
        // Works on a copy of body, since NextWord shortens what it is given. include has no row in
        // kOps, so it has to be caught before ParseLine rejects it.
        if (std::string_view rest = body; NextWord(rest) == "include") {
            if (std::string e = Include(body, lineNo, open, depth, into); !e.empty()) return fail(lineNo, e);
            continue;
        }
        ScriptCommand cmd;
        const OpInfo* info = nullptr;
        if (std::string e = ParseLine(body, lineNo, cmd, info); !e.empty()) return fail(lineNo, e);
        if (info->shape == Shape::Loop) {
            loops.push_back(std::move(cmd));
            continue;
        }
        // The end line leaves no command of its own: cmd is replaced by the finished loop, which
        // then goes into the enclosing loop or the script, so inner loops land inside outer ones.
        if (info->shape == Shape::End) {
            if (loops.empty()) return fail(lineNo, "end without a loop");
            cmd = std::move(loops.back());
            loops.pop_back();
        }
        (loops.empty() ? r.commands : loops.back().body).push_back(std::move(cmd));
    }
    if (!loops.empty()) return fail(loops.back().line, "loop without an end: " + loops.back().source);
    return r;
}

}  // namespace

}  // namespace vrpg
