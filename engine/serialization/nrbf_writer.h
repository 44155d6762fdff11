#pragma once
// Writes an object graph as an MS-NRBF stream the way the .NET serializer lays one out:
// header, libraries, the root class with its member values inline (strings written at
// their first use and referenced after), then every referenced array, then the end record.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/serialization/nrbf_graph.h"

namespace vrpg::nrbf {

struct WriteResult {
    std::optional<std::vector<uint8_t>> bytes;  // set on success
    std::string error;                          // a graph that does not hang together
};

[[nodiscard]] WriteResult Write(const Graph& graph);

// The bytes Write() puts before the root's first member value (header, libraries and the
// root's class record up to there); empty when the root is not a class object.
std::vector<uint8_t> StreamHead(const Graph& shape);

}  // namespace vrpg::nrbf
