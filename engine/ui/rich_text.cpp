/*
 * Turns markup into styled runs in one left-to-right pass. ParseRichText cuts the input at angle
 * brackets and keeps one Style as the state of the tags open so far. ApplyTag changes that state,
 * or refuses a tag, which then goes out as plain text. Append stamps the current state on each
 * piece of text and joins it to the previous run when the style is equal. StripRichText runs the
 * same parser, so both agree on what counts as a tag.
 */
#include "engine/ui/rich_text.h"

#include <charconv>

namespace vrpg {
namespace {

// Each kind of tag has its own stack or depth, so tags may close out of order: in <b><i></b>x the
// x is italic only.
struct Style {
    std::vector<Color> colors;
    std::vector<float> sizes;
    int bold = 0;
    int italic = 0;
};

std::string_view Unquote(std::string_view v) {
    // The length check keeps a lone quote character from matching itself as both ends.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

std::optional<float> ParseSize(std::string_view v) {
    float f = 0;
    auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), f);
    // The whole value must be a number, so 12px is refused; the negated comparison also turns away
    // NaN.
    if (ec != std::errc() || end != v.data() + v.size() || !(f > 0)) return std::nullopt;
    return f;
}

// Applies the tag between '<' and '>' to the style; false when it is not a tag we know.
template <class T>
bool Pop(std::vector<T>& stack) {
    if (stack.empty()) return false;
    stack.pop_back();
    return true;
}

bool Leave(int& depth) {
    // A closing tag with nothing open is refused, which keeps the depth from going negative and
    // leaves the tag in the text.
    if (depth == 0) return false;
    --depth;
    return true;
}

// Applies the tag between '<' and '>' to the style; false when it is not a tag we know.
bool ApplyTag(std::string_view tag, Style& s) {
    // Names match exactly, with no trimming or case folding, so <B> stays as text.
    if (tag == "b") {
        ++s.bold;
        return true;
    }
    if (tag == "i") {
        ++s.italic;
        return true;
    }
    if (tag == "/b") return Leave(s.bold);
    if (tag == "/i") return Leave(s.italic);
    if (tag == "/color") return Pop(s.colors);
    if (tag == "/size") return Pop(s.sizes);
    if (tag.starts_with("color=")) {
        auto c = Color::FromHtml(Unquote(tag.substr(6)));
        if (c) s.colors.push_back(*c);
        return c.has_value();
    }
    if (tag.starts_with("size=")) {
        auto z = ParseSize(Unquote(tag.substr(5)));
        if (z) s.sizes.push_back(*z);
        return z.has_value();
    }
    return false;
}

void Append(std::vector<RichTextRun>& runs, const Style& s, std::string_view text) {
    if (text.empty()) return;
    RichTextRun style;
    if (!s.colors.empty()) style.color = s.colors.back();
    if (!s.sizes.empty()) style.size = s.sizes.back();
    style.bold = s.bold > 0;
    style.italic = s.italic > 0;
    // Comparing with the last run keeps neighbours distinct: a<b></b>c gives one run, ac, because
    // no text was added while bold was on.
    if (!runs.empty()) {
        RichTextRun& last = runs.back();
        if (last.color == style.color && last.size == style.size && last.bold == style.bold &&
            last.italic == style.italic) {
            last.text.append(text);
            return;
        }
    }
    style.text.assign(text);
    runs.push_back(std::move(style));
}

}  // namespace

std::vector<RichTextRun> ParseRichText(std::string_view markup) {
    std::vector<RichTextRun> runs;
    Style style;
    size_t i = 0;
    while (i < markup.size()) {
        size_t open = markup.find('<', i);
        if (open == std::string_view::npos) {
            Append(runs, style, markup.substr(i));
            break;
        }
        Append(runs, style, markup.substr(i, open - i));
        size_t close = markup.find('>', open + 1);
        // With no closing bracket left, no later tag can be complete either, so the rest is text.
        if (close == std::string_view::npos) {
            Append(runs, style, markup.substr(open));
            break;
        }
        // A '<' inside the candidate means the first one was plain text.
        size_t inner = markup.find('<', open + 1);
        // In "a < b <i>", open is 2, close is 8 and inner is 6, so "< b " is text and parsing
        // resumes at 6. When there is no inner bracket, npos is larger than close and the test
        // fails.
        if (inner < close) {
            Append(runs, style, markup.substr(open, inner - open));
            i = inner;
            continue;
        }
        std::string_view tag = markup.substr(open + 1, close - open - 1);
        if (!ApplyTag(tag, style)) Append(runs, style, markup.substr(open, close - open + 1));
        i = close + 1;
    }
    return runs;
}

std::string StripRichText(std::string_view markup) {
    std::string out;
    // Each character of the markup is emitted at most once, so this is enough room.
    out.reserve(markup.size());
    for (const RichTextRun& run : ParseRichText(markup)) out += run.text;
    return out;
}

}  // namespace vrpg
