/*
 * Converts save files to JSON and back from the command line. A dump parses the bytes to a graph
 * and lets the class name of the root object pick the record layout; a write goes the other way,
 * with the record kind named by the caller. Each step hands on a value or an error text, and the
 * first error ends the run with a message on err, so dumped JSON stays alone on out.
 */
#include "core/state/save_tool.h"

#include <ostream>

#include "core/state/hexagon_data.h"
#include "core/state/player_data.h"
#include "core/state/record_json.h"
#include "core/state/record_stream.h"
#include "core/state/save_system.h"
#include "engine/io/file_io.h"
#include "engine/serialization/nrbf_reader.h"

namespace vrpg {

namespace {

// 64 << 20 is 67108864 bytes (64 MiB). It bounds the JSON input only; a dump uses the save
// system's own limit.
constexpr size_t kMaxJsonBytes = 64u << 20;

int Usage(std::ostream& err) {
    err << "usage: village-rpg save dump FILE\n"
           "       village-rpg save write player|hexagon IN.json OUT.sav\n";
    return 2;
}

int Fail(std::ostream& err, const std::string& file, const std::string& why) {
    err << "village-rpg save: " << file << ": " << why << "\n";
    return 1;
}

template <class Record>
int DumpAs(const nrbf::Graph& graph, const RecordLayout<Record>& layout, const std::string& file,
           std::ostream& out, std::ostream& err) {
    std::string why;
    auto record = RecordFromGraph(graph, layout, &why);
    if (!record) return Fail(err, file, why);
    out << RecordToJson(*record, layout);
    return 0;
}

int Dump(const std::string& file, std::ostream& out, std::ostream& err) {
    auto bytes = file_io::ReadFile(file, SaveSystem::kMaxSaveFileBytes);
    if (!bytes.bytes) return Fail(err, file, bytes.error);
    auto read = nrbf::Read(*bytes.bytes);
    if (!read.graph) return Fail(err, file, "not a readable save stream (" + read.error + ")");
    // The root may be null, so it is tested before each name comparison and again when the message
    // is built.
    const nrbf::ClassObject* root = read.graph->Root();
    if (root && root->name == PlayerDataLayout().className)
        return DumpAs(*read.graph, PlayerDataLayout(), file, out, err);
    if (root && root->name == HexagonDataLayout().className)
        return DumpAs(*read.graph, HexagonDataLayout(), file, out, err);
    return Fail(err, file,
                "not a save record (it holds " + (root ? "a " + root->name : "no class object") + ")");
}

template <class Record>
int WriteAs(const RecordLayout<Record>& layout, const std::string& in, const std::string& outFile,
            std::ostream& out, std::ostream& err) {
    auto text = file_io::ReadFile(in, kMaxJsonBytes);
    if (!text.bytes) return Fail(err, in, text.error);
    std::string why;
    // The view borrows the bytes held by text, which must stay alive until parsing is done.
    auto record = RecordFromJson(
        std::string_view(reinterpret_cast<const char*>(text.bytes->data()), text.bytes->size()), layout,
        &why);
    if (!record) return Fail(err, in, why);
    // The record is encoded in memory before the output is touched, so bad JSON leaves an existing
    // OUT.sav as it was.
    auto encoded = EncodeRecord(*record, layout);
    if (!encoded.bytes) return Fail(err, in, encoded.error);
    if (!SaveSystem::WriteSaveFile(outFile, *encoded.bytes, &why)) return Fail(err, outFile, why);
    out << "wrote " << outFile << "\n";
    return 0;
}

}  // namespace

int RunSaveTool(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
    // The exact size is tested first, so the indexing that follows stays in range; extra words
    // fall through to the usage text.
    if (args.size() == 2 && args[0] == "dump") return Dump(args[1], out, err);
    if (args.size() == 4 && args[0] == "write") {
        if (args[1] == "player") return WriteAs(PlayerDataLayout(), args[2], args[3], out, err);
        if (args[1] == "hexagon") return WriteAs(HexagonDataLayout(), args[2], args[3], out, err);
    }
    return Usage(err);
}

}  // namespace vrpg
