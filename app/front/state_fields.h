#pragma once
// Live state fields by name, for scripts (`set`, `expect-state`): every field of the player
// state and of the ranked-mode state, "name[i]" for an element of an array field.
#include <string>

namespace vrpg {

class Engine;

// Each returns an empty string on success, else what is wrong.
std::string ReadStateField(Engine& engine, const std::string& field, std::string& value);
std::string WriteStateField(Engine& engine, const std::string& field, const std::string& value);
// A field of a save file (either record), read as a load would read it but without touching
// the file: a file that is not a save is reported, never moved aside.
std::string ReadSavedField(const std::string& path, const std::string& field, std::string& value);
// Whether a field's value, as ReadStateField gives it, is what a script expects: numbers
// compare as numbers (so 900 matches 900.0), anything else as text.
bool StateValueMatches(const std::string& actual, const std::string& expected);

}  // namespace vrpg
