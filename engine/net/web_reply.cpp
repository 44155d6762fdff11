/*
 * Splits the service's plain-text replies into items and reads numbers from them strictly. Both
 * parsers first strip white space and one sign through TakeSignedNumberText, then demand that
 * std::from_chars consumes the whole remainder. Text that does not fit gives nullopt, never a
 * partial value.
 */
#include "engine/net/web_reply.h"

#include <charconv>
#include <cstdint>

namespace vrpg {

namespace {

// Length in bytes of the white-space character at the start of `text`, 0 if none.
size_t WhiteSpaceLength(std::string_view text) {
    // Works on UTF-8 bytes, looking at sequences of one, two and three bytes in turn; each size
    // check comes before the bytes it protects are read.
    if (text.empty()) return 0;
    auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char c = byte(0);
    if (c == ' ' || (c >= 0x09 && c <= 0x0D)) return 1;
    if (c == 0xC2 && text.size() >= 2 && (byte(1) == 0x85 || byte(1) == 0xA0)) return 2;
    if (text.size() < 3) return 0;
    unsigned char c1 = byte(1), c2 = byte(2);
    if (c == 0xE1 && c1 == 0x9A && c2 == 0x80) return 3;  // U+1680
    // The third byte needs only an upper bound here, as continuation bytes in valid UTF-8 start at
    // 0x80. U+200B, ending in 0x8B, is not counted as white space.
    if (c == 0xE2 && c1 == 0x80 && (c2 <= 0x8A || c2 == 0xA8 || c2 == 0xA9 || c2 == 0xAF))
        return 3;                                         // U+2000..U+200A, U+2028, U+2029, U+202F
    if (c == 0xE2 && c1 == 0x81 && c2 == 0x9F) return 3;  // U+205F
    if (c == 0xE3 && c1 == 0x80 && c2 == 0x80) return 3;  // U+3000
    return 0;
}

std::string_view TrimTrailingAsciiSpace(std::string_view text) {
    while (!text.empty()) {
        unsigned char c = static_cast<unsigned char>(text.back());
        if (c != ' ' && (c < 0x09 || c > 0x0D)) break;
        text.remove_suffix(1);
    }
    return text;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Trims the white space around a number and takes one leading sign off; true for "-".
bool TakeSignedNumberText(std::string_view& text) {
    // The two ends differ: Unicode spaces are removed in front, but only ASCII ones behind, so a
    // trailing U+00A0 makes the number invalid.
    text = TrimTrailingAsciiSpace(TrimLeadingWhiteSpace(text));
    bool negative = !text.empty() && text[0] == '-';
    // Takes one sign at most: "+-5" leaves "-5", which the parsers then refuse because it does not
    // start with a digit.
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) text.remove_prefix(1);
    return negative;
}

}  // namespace

std::string_view TrimLeadingWhiteSpace(std::string_view text) {
    while (size_t n = WhiteSpaceLength(text)) text.remove_prefix(n);
    return text;
}

std::vector<std::string> SplitText(std::string_view text, char separator) {
    std::vector<std::string> items;
    size_t start = 0;
    while (true) {
        size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            // The rest after the last separator is always added, even when empty: "a,,b" gives
            // three items, "a," gives two and an empty text gives one empty item.
            items.emplace_back(text.substr(start));
            return items;
        }
        items.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
}

std::vector<std::string> SplitReply(std::string_view body) {
    // Only the front of the whole body is trimmed; spaces around later items and a final line
    // break stay in them.
    return SplitText(TrimLeadingWhiteSpace(body), ',');
}

std::optional<int> ParseWholeNumber(std::string_view text) {
    bool negative = TakeSignedNumberText(text);
    // from_chars accepts a minus of its own, so this test is what stops a second sign.
    if (text.empty() || !IsDigit(text[0])) return std::nullopt;
    // 64 bits let the magnitude of "-2147483648" be held before it is negated; the range check
    // below then refuses anything outside int.
    std::int64_t magnitude = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    // The end check refuses trailing text, so "12abc" is no number rather than 12.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    std::int64_t value = negative ? -magnitude : magnitude;
    if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return static_cast<int>(value);
}

std::optional<float> ParseDecimal(std::string_view text) {
    bool negative = TakeSignedNumberText(text);
    // from_chars would also take "inf", "nan" and a second sign; a number starts with a digit
    // or a point followed by one.
    if (text.empty()) return std::nullopt;
    bool startsWithDigit = IsDigit(text[0]) || (text[0] == '.' && text.size() > 1 && IsDigit(text[1]));
    if (!startsWithDigit) return std::nullopt;
    float value = 0;
    auto [end, ec] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    // Values out of float's range are refused as well, and an exponent is allowed: "1e3" gives
    // 1000.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return negative ? -value : value;
}

}  // namespace vrpg
