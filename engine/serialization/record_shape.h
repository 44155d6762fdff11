#pragma once
// A flat record's class as its streams declare it, built once per record type: the bytes
// every stream of it starts with (header, library, and the class record up to the first
// member value, laid out as GraphBuilder and Write() lay them out) and each member's kind.
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/serialization/nrbf_graph.h"

namespace vrpg::nrbf {

struct RecordShape {
    std::vector<uint8_t> head;
    std::vector<MemberKind> kinds;  // in member order
};

RecordShape MakeRecordShape(std::string_view className, std::string_view libraryName,
                            std::span<const std::pair<std::string_view, MemberKind>> members);

}  // namespace vrpg::nrbf
