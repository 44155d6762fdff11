#pragma once
// Terminal columns of UTF-8 text: Korean and Japanese letters take two columns each.
#include <string>
#include <string_view>

namespace vrpg {

int TextColumns(std::string_view utf8);
// The longest start of the text that fits in `columns` columns.
std::string FitColumns(std::string_view utf8, int columns);
// Drops the last letter (not the last byte) of a UTF-8 text.
void PopLetter(std::string& utf8);
std::string EncodeUtf8(char32_t letter);

}  // namespace vrpg
