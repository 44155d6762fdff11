#pragma once
// A save record to and from its MS-NRBF stream. Members are matched by name, in whatever
// order the stream has them; members the record does not know are ignored, a missing one
// or one of another type rejects the stream. Arrays longer than the game keeps are cut to
// that length (with a warning), so a stream cannot make a record grow without bound.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/state/record_layout.h"
#include "engine/serialization/nrbf_graph.h"
#include "engine/serialization/nrbf_writer.h"

namespace vrpg {

template <class Record>
nrbf::Graph RecordToGraph(const Record& record, const RecordLayout<Record>& layout);

// nullopt with *error set when the graph does not hold this record.
template <class Record>
[[nodiscard]] std::optional<Record> RecordFromGraph(const nrbf::Graph& graph,
                                                    const RecordLayout<Record>& layout, std::string* error);

// Fails only for a string or array longer than the format can hold.
template <class Record>
[[nodiscard]] nrbf::WriteResult EncodeRecord(const Record& record, const RecordLayout<Record>& layout);

template <class Record>
[[nodiscard]] std::optional<Record> DecodeRecord(std::span<const uint8_t> bytes,
                                                 const RecordLayout<Record>& layout, std::string* error);

}  // namespace vrpg
