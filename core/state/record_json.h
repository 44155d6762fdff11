#pragma once
// A save record as JSON, for people inspecting or repairing a save: one key per member in
// stream order, arrays as lists, floats in their shortest round-trip form (NaN and the
// infinities as the strings "NaN", "Infinity", "-Infinity"), strings in UTF-8, null as null.
#include <optional>
#include <string>
#include <string_view>

#include "core/state/record_layout.h"

namespace vrpg {

template <class Record>
std::string RecordToJson(const Record& record, const RecordLayout<Record>& layout);

// Every member must be present, with a value of its type; unknown keys and arrays longer
// than the game keeps are errors too. nullopt with *error set on any of them.
template <class Record>
[[nodiscard]] std::optional<Record> RecordFromJson(std::string_view json, const RecordLayout<Record>& layout,
                                                   std::string* error);

}  // namespace vrpg
