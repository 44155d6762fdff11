#include "app/terminal/text_width.h"

#include <utf8proc.h>

#include <algorithm>

namespace vrpg {

namespace {

// Decodes one letter at s[i]; a broken sequence reads as one column-wide byte.
char32_t Decode(std::string_view s, size_t& i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
        ++i;
        return c;
    }
    size_t extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    if (extra == 0 || i + extra >= s.size()) {
        ++i;
        return U'?';
    }
    char32_t cp = c & (0x3F >> extra);
    for (size_t k = 1; k <= extra; ++k) {
        unsigned char n = static_cast<unsigned char>(s[i + k]);
        if ((n & 0xC0) != 0x80) {
            ++i;
            return U'?';
        }
        cp = (cp << 6) | (n & 0x3F);
    }
    i += extra + 1;
    return cp;
}

// From the Unicode tables rather than the C library's wcwidth, whose answer depends on the
// locale: combining marks and zero-width letters take none, East Asian wide letters and emoji two.
int Width(char32_t cp) {
    if (cp < 0x20) return 0;
    return std::max(0, utf8proc_charwidth(static_cast<utf8proc_int32_t>(cp)));
}

}  // namespace

int TextColumns(std::string_view utf8) {
    int cols = 0;
    for (size_t i = 0; i < utf8.size();) cols += Width(Decode(utf8, i));
    return cols;
}

std::string FitColumns(std::string_view utf8, int columns) {
    int cols = 0;
    size_t i = 0;
    while (i < utf8.size()) {
        size_t start = i;
        int w = Width(Decode(utf8, i));
        if (cols + w > columns) return std::string(utf8.substr(0, start));
        cols += w;
    }
    return std::string(utf8);
}

std::vector<std::string> WrapColumns(std::string_view utf8, int columns) {
    constexpr size_t npos = std::string_view::npos;
    if (columns < 1) columns = 1;
    std::vector<std::string> lines;
    for (size_t start = 0;;) {
        size_t newline = utf8.find('\n', start);
        std::string_view para = utf8.substr(start, newline == npos ? npos : newline - start);
        if (!para.empty() && para.back() == '\r') para.remove_suffix(1);
        for (size_t from = 0;;) {
            int cols = 0;
            size_t i = from, blank = npos, afterBlank = npos, wide = npos;
            bool full = false;
            while (i < para.size()) {
                size_t at = i;
                char32_t cp = Decode(para, i);
                int w = Width(cp);
                if (cols + w > columns) {
                    full = true;
                    if (cp == U' ') blank = at, afterBlank = i;  // the line ends right at a blank
                    i = at;
                    break;
                }
                if (cp == U' ' && at > from) blank = at, afterBlank = i;
                if (w == 2) wide = i;  // a line may break after a wide letter
                cols += w;
            }
            if (!full) {
                lines.emplace_back(para.substr(from));
                break;
            }
            // At the last blank, else after the last wide letter, else cut the word.
            size_t cut = blank != npos ? blank : wide != npos ? wide : i;
            size_t resume = blank != npos ? afterBlank : cut;
            if (cut <= from) {  // not one letter fits: it takes a line of its own
                size_t j = from;
                Decode(para, j);
                cut = resume = j;
            }
            std::string_view line = para.substr(from, cut - from);
            while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
            lines.emplace_back(line);
            from = resume;
            while (from < para.size() && para[from] == ' ') ++from;
            if (from >= para.size()) break;
        }
        if (newline == npos) break;
        start = newline + 1;
    }
    return lines;
}

void PopLetter(std::string& utf8) {
    if (utf8.empty()) return;
    size_t i = utf8.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(utf8[i]) & 0xC0) == 0x80) --i;
    utf8.resize(i);
}

std::string EncodeUtf8(char32_t cp) {
    std::string out;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x110000) {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

}  // namespace vrpg
