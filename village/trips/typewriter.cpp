#include "village/trips/typewriter.h"

namespace vrpg {

namespace {
// A continuation byte of a UTF-8 sequence (10xxxxxx) starts no letter.
bool StartsLetter(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }
}  // namespace

int LetterCount(const std::string& text) {
    int n = 0;
    for (char c : text)
        if (StartsLetter(c)) ++n;
    return n;
}

std::string FirstLetters(const std::string& text, int letters) {
    if (letters <= 0) return {};
    int seen = 0;
    for (size_t i = 0; i < text.size(); ++i)
        if (StartsLetter(text[i]) && seen++ == letters) return text.substr(0, i);
    return text;
}

}  // namespace vrpg
