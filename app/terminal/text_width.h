#pragma once
// Terminal columns of UTF-8 text: Korean and Japanese letters take two columns each.
#include <string>
#include <string_view>
#include <vector>

namespace vrpg {

int TextColumns(std::string_view utf8);
// The longest start of the text that fits in `columns` columns.
std::string FitColumns(std::string_view utf8, int columns);
// The text broken into lines of at most `columns` columns: at blanks where it can, else
// between letters (Japanese has no blanks; a word longer than a line is cut). Blanks at a
// break are dropped; line breaks in the text are kept.
std::vector<std::string> WrapColumns(std::string_view utf8, int columns);
// Drops the last letter (not the last byte) of a UTF-8 text.
void PopLetter(std::string& utf8);
std::string EncodeUtf8(char32_t letter);

}  // namespace vrpg
