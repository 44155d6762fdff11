#pragma once
// Lines typed one letter at a time: a letter is one Unicode code point of the UTF-8 text,
// never one byte, so Korean and Japanese lines type whole letters.
#include <string>

namespace vrpg {

int LetterCount(const std::string& text);
// The first `letters` letters of `text` (all of it when it has fewer).
std::string FirstLetters(const std::string& text, int letters);

}  // namespace vrpg
