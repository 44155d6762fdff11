#pragma once
// Reads an MS-NRBF stream into an object graph. Built for untrusted bytes: every length is
// checked against the bytes left before anything is allocated, nothing recurses on the
// stream's nesting, duplicate object ids are refused and references are resolved only once
// the whole stream has been read. Bytes after the message end are ignored, as .NET does.
// The graph takes a few times the stream's size in memory; callers bound the input size.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/serialization/nrbf_graph.h"

namespace vrpg::nrbf {

struct ReadResult {
    std::optional<Graph> graph;  // set on success
    std::string error;           // why not, otherwise
};

[[nodiscard]] ReadResult Read(std::span<const uint8_t> bytes);

}  // namespace vrpg::nrbf
