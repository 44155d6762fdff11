// Feeds arbitrary bytes to the save stream reader and the record mapping. Beyond "no crash,
// no sanitizer report", whatever the reader accepts must survive our writer and read again,
// a record found in it must come back unchanged through its own stream, and decoding (which
// scans the usual layout without a graph) must give what the graph reader gives.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "core/state/hexagon_data.h"
#include "core/state/player_data.h"
#include "core/state/record_stream.h"
#include "engine/core/log.h"
#include "engine/serialization/nrbf_reader.h"
#include "engine/serialization/nrbf_writer.h"

namespace {

template <class Record>
void CheckDecodeAgrees(std::span<const uint8_t> bytes, const vrpg::nrbf::ReadResult& read,
                       const vrpg::RecordLayout<Record>& layout) {
    std::string graphError, decodeError;
    std::optional<Record> graph;
    if (read.graph) graph = vrpg::RecordFromGraph(*read.graph, layout, &graphError);
    auto decoded = vrpg::DecodeRecord(bytes, layout, &decodeError);
    if (decoded.has_value() != graph.has_value()) std::abort();
    if (decoded && vrpg::EncodeRecord(*decoded, layout).bytes != vrpg::EncodeRecord(*graph, layout).bytes)
        std::abort();
    if (!decoded && decodeError != (read.graph ? graphError : read.error)) std::abort();
}

template <class Record>
void CheckRecordRoundTrip(const vrpg::nrbf::Graph& graph, const vrpg::RecordLayout<Record>& layout) {
    std::string error;
    auto record = vrpg::RecordFromGraph(graph, layout, &error);
    if (!record) return;
    auto bytes = vrpg::EncodeRecord(*record, layout);
    if (!bytes.bytes) std::abort();
    auto again = vrpg::DecodeRecord(*bytes.bytes, layout, &error);
    // Compared through the stream so that NaN payloads compare by their bits.
    if (!again || vrpg::EncodeRecord(*again, layout).bytes != bytes.bytes) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (vrpg::Log::SetSink(nullptr), true);
    (void)quiet;
    auto read = vrpg::nrbf::Read(std::span(data, size));
    CheckDecodeAgrees(std::span(data, size), read, vrpg::PlayerDataLayout());
    CheckDecodeAgrees(std::span(data, size), read, vrpg::HexagonDataLayout());
    if (!read.graph) return 0;
    if (read.graph->Root()) {
        auto written = vrpg::nrbf::Write(*read.graph);
        if (!written.bytes || !vrpg::nrbf::Read(*written.bytes).graph) std::abort();
    }
    CheckRecordRoundTrip(*read.graph, vrpg::PlayerDataLayout());
    CheckRecordRoundTrip(*read.graph, vrpg::HexagonDataLayout());
    return 0;
}
