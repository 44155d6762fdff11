#include "app/script/script.h"

#include <charconv>
#include <cmath>

namespace vrpg {

namespace {

enum class Shape { None, Seconds, Count, Text, WordText, Stick };

struct OpInfo {
    std::string_view name;
    ScriptOp op;
    Shape shape;
    std::string_view usage;
};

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
    {"load", ScriptOp::Load, Shape::Text, "load SCENE"},
    {"set", ScriptOp::Set, Shape::WordText, "set FIELD VALUE"},
    {"show", ScriptOp::Show, Shape::None, "show"},
    {"expect-scene", ScriptOp::ExpectScene, Shape::Text, "expect-scene NAME|INDEX"},
    {"expect-text", ScriptOp::ExpectText, Shape::Text, "expect-text TEXT"},
    {"expect-state", ScriptOp::ExpectState, Shape::WordText, "expect-state FIELD VALUE"},
    {"expect-file", ScriptOp::ExpectFile, Shape::Text, "expect-file NAME"},
    {"expect-gauge", ScriptOp::ExpectGauge, Shape::WordText, "expect-gauge NAME PERCENT"},
};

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
    if (rest.empty() || rest.front() != '"') {
        out = std::string(rest);
        return true;
    }
    for (size_t i = 1; i < rest.size(); ++i) {
        char c = rest[i];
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

bool Number(std::string_view word, double& out) {
    if (word.empty()) return false;
    auto [p, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
    return ec == std::errc{} && p == word.data() + word.size() && std::isfinite(out);
}

std::string ParseArgs(const OpInfo& info, std::string_view rest, ScriptCommand& cmd) {
    std::string bad = std::string("expected \"") + std::string(info.usage) + "\"";
    switch (info.shape) {
        case Shape::None:
            return Trim(rest).empty() ? "" : bad;
        case Shape::Seconds:
        case Shape::Count: {
            std::string_view w = NextWord(rest);
            if (!Number(w, cmd.number) || cmd.number < 0 || !Trim(rest).empty()) return bad;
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
    }
    return bad;
}

}  // namespace

std::string_view ScriptOpName(ScriptOp op) {
    for (const OpInfo& i : kOps)
        if (i.op == op) return i.name;
    return "?";
}

ScriptParseResult ParseScript(std::string_view text) {
    ScriptParseResult r;
    int lineNo = 0;
    while (!text.empty()) {
        size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        ++lineNo;
        std::string_view body = Trim(line);
        if (body.empty() || body.front() == '#') continue;
        std::string_view rest = body;
        std::string_view word = NextWord(rest);
        const OpInfo* info = nullptr;
        for (const OpInfo& i : kOps)
            if (i.name == word) info = &i;
        if (!info) {
            r.error = "line " + std::to_string(lineNo) + ": unknown command \"" + std::string(word) + "\"";
            return r;
        }
        ScriptCommand cmd;
        cmd.line = lineNo;
        cmd.source = std::string(body);
        cmd.op = info->op;
        if (std::string e = ParseArgs(*info, rest, cmd); !e.empty()) {
            r.error = "line " + std::to_string(lineNo) + ": " + e + ": " + std::string(body);
            return r;
        }
        r.commands.push_back(std::move(cmd));
    }
    return r;
}

}  // namespace vrpg
