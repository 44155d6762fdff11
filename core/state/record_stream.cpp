/*
 * Turns a save record into its stream and back, using std::visit over each layout entry's field to
 * pick the code for that member's type. Writing goes straight from the record into a buffer sized
 * beforehand by ValueBytes. Reading first tries a scan of the bytes and, if the scan declines,
 * parses them into a graph and matches members by name. On the graph path a mismatch is thrown as
 * Rejected and becomes nullopt with an error text in RecordFromGraph. The templates are
 * instantiated at the end for the two record types.
 */
#include "core/state/record_stream.h"

#include <algorithm>
#include <unordered_map>

#include "core/state/hexagon_data.h"
#include "core/state/player_data.h"
#include "engine/core/log.h"
#include "engine/serialization/graph_builder.h"
#include "engine/serialization/nrbf_reader.h"
#include "engine/serialization/nrbf_writer.h"
#include "engine/serialization/record_scan.h"
#include "engine/serialization/record_writer.h"

namespace vrpg {

namespace {

// Only the type of the member pointer counts, so the lambdas leave it unnamed. A field type added
// to RecordField without a lambda here does not compile.
template <class Record>
nrbf::MemberKind KindOf(const RecordField<Record>& field) {
    return std::visit(
        Overloaded{[](int32_t Record::*) { return nrbf::MemberKind::Int32; },
                   [](float Record::*) { return nrbf::MemberKind::Single; },
                   [](RecordText Record::*) { return nrbf::MemberKind::String; },
                   [](std::vector<int32_t> Record::*) { return nrbf::MemberKind::Int32Array; },
                   [](std::vector<float> Record::*) { return nrbf::MemberKind::SingleArray; },
                   [](std::vector<RecordText> Record::*) { return nrbf::MemberKind::StringArray; }},
        field);
}

// Thrown by the graph helpers and caught in RecordFromGraph, so CopyMember and the helpers under
// it may only run inside that try block.
struct Rejected {
    std::string why;
};

// The first fixedLength elements; more is logged and dropped.
template <class Record>
size_t KeptLength(size_t length, const RecordMember<Record>& entry, std::string_view className) {
    // With fixedLength 10, an array of 12 gives 10 and a warning, while an array of 7 gives 7:
    // short arrays are not padded. A fixedLength left at its default of 0 keeps nothing.
    size_t keep = std::min(length, size_t(entry.fixedLength));
    if (keep < length)
        Log::Warning(std::string(className) + " member " + std::string(entry.name) + " has " +
                     std::to_string(length) + " elements; kept the first " + std::to_string(keep));
    return keep;
}

// Array appears in no parameter, so it cannot be deduced and callers must spell out the template
// arguments.
template <class Record, class T, class Array>
void CopyNumbers(const nrbf::Graph& graph, const nrbf::ClassMember& m, const RecordMember<Record>& entry,
                 std::string_view className, std::vector<T>& out) {
    // Cleared before the null check, so that a null array gives an empty vector and not whatever
    // the new record started with.
    out.clear();
    const auto* ref = std::get_if<nrbf::Reference>(&m.value);
    if (!ref) return;  // a null array reads as an empty one
    const auto* array = graph.FindAs<Array>(ref->id);
    // Unlike a null, a reference that leads to no array of the expected type rejects the whole
    // stream.
    if (!array) throw Rejected{"member " + m.name + " does not refer to its array"};
    out.assign(array->values.begin(),
               array->values.begin() + std::ptrdiff_t(KeptLength(array->values.size(), entry, className)));
}

template <class Record>
void CopyTexts(const nrbf::Graph& graph, const nrbf::ClassMember& m, const RecordMember<Record>& entry,
               std::string_view className, std::vector<RecordText>& out) {
    out.clear();
    const auto* ref = std::get_if<nrbf::Reference>(&m.value);
    if (!ref) return;
    const auto* array = graph.FindAs<nrbf::StringArray>(ref->id);
    if (!array) throw Rejected{"member " + m.name + " does not refer to its array"};
    // The new elements start as null, and only slots listed in items are filled below. A length of
    // 5 with items at slots 0 and 3 leaves slots 1, 2 and 4 null.
    out.resize(KeptLength(size_t(array->length), entry, className));
    for (const auto& [slot, id] : array->items) {
        // Stopping here, not skipping, relies on items coming in ascending slot order; otherwise a
        // kept slot after a dropped one would be lost.
        if (size_t(slot) >= out.size()) break;
        auto text = graph.Text(id);
        if (!text) throw Rejected{"member " + m.name + " holds an element that is not a string"};
        out[size_t(slot)] = std::string(*text);
    }
}

// RecordFromGraph has already compared the declared kind; the checks here are on the value the
// member actually holds.
template <class Record>
void CopyMember(const nrbf::Graph& graph, const nrbf::ClassMember& m, const RecordMember<Record>& entry,
                std::string_view className, Record& record) {
    auto wrongValue = [&] { return Rejected{"member " + m.name + " holds a value of another type"}; };
    std::visit(
        Overloaded{
            [&](int32_t Record::*f) {
                const auto* v = std::get_if<int32_t>(&m.value);
                if (!v) throw wrongValue();
                record.*f = *v;
            },
            [&](float Record::*f) {
                const auto* v = std::get_if<float>(&m.value);
                if (!v) throw wrongValue();
                record.*f = *v;
            },
            [&](RecordText Record::*f) {
                // Null is a valid text, so it is handled before the lookup, whose empty result
                // means a wrong value.
                if (std::holds_alternative<nrbf::Null>(m.value)) {
                    record.*f = std::nullopt;
                    return;
                }
                auto text = graph.Text(m.value);
                if (!text) throw wrongValue();
                record.*f = std::string(*text);
            },
            [&](std::vector<int32_t> Record::*f) {
                CopyNumbers<Record, int32_t, nrbf::Int32Array>(graph, m, entry, className, record.*f);
            },
            [&](std::vector<float> Record::*f) {
                CopyNumbers<Record, float, nrbf::SingleArray>(graph, m, entry, className, record.*f);
            },
            [&](std::vector<RecordText> Record::*f) { CopyTexts(graph, m, entry, className, record.*f); }},
        entry.field);
}

// The shape is built once per layout object and stored in it, so the returned reference is good
// only as long as the layout lives.
template <class Record>
const nrbf::RecordShape& ShapeOf(const RecordLayout<Record>& layout) {
    return layout.shape.Get([&] {
        std::vector<std::pair<std::string_view, nrbf::MemberKind>> members;
        // Layout order becomes the shape's member order, which EncodeRecord and RecordFromScan
        // both depend on.
        for (const auto& entry : layout.members)
            members.emplace_back(entry.name, KindOf<Record>(entry.field));
        return nrbf::MakeRecordShape(layout.className, kSaveLibraryName, members);
    });
}

// Room enough for a record's values and arrays after the head.
template <class Record>
size_t ValueBytes(const Record& record, const RecordLayout<Record>& layout) {
    // A string's record, or a reference to it, or a null in an array: at most ten bytes
    // and the text; an array: its reference and record head, fourteen bytes, and the values.
    auto text = [](const RecordText& t) { return 10 + (t ? t->size() : 0); };
    // An int32, the text "abc" and three floats come to 1 + 4 + 13 + 26 = 44 bytes.
    size_t n = 1;
    for (const auto& entry : layout.members) {
        n += std::visit(
            Overloaded{[&](int32_t Record::*) { return size_t(4); },
                       [&](float Record::*) { return size_t(4); },
                       [&](RecordText Record::*f) { return text(record.*f); },
                       [&](std::vector<int32_t> Record::*f) { return 14 + 4 * (record.*f).size(); },
                       [&](std::vector<float> Record::*f) { return 14 + 4 * (record.*f).size(); },
                       [&](std::vector<RecordText> Record::*f) {
                           // Null elements count too: "ab" and a null come to 14 + 12 + 10 = 36
                           // bytes.
                           size_t bytes = 14;
                           for (const auto& t : record.*f) bytes += text(t);
                           return bytes;
                       }},
            entry.field);
    }
    return n;
}

// A record from a stream the scanner took: every reference already checked against its kind.
template <class Record>
Record RecordFromScan(const nrbf::RecordScan& scan, const RecordLayout<Record>& layout) {
    Record record;
    for (size_t i = 0; i < layout.members.size(); ++i) {
        // The same index serves the layout and the scan, because ShapeOf lists the members in
        // layout order.
        const auto& entry = layout.members[i];
        // Shared by the int32 and float vectors. A null array leaves the vector empty, as in
        // CopyNumbers.
        auto numbers = [&](auto& out) {
            out.clear();
            if (auto a = scan.NumberArray(i)) {
                // Cut to the kept length first, so CopyTo is asked for no more elements than the
                // vector has room for.
                out.resize(KeptLength(size_t(a->length), entry, layout.className));
                a->CopyTo(out.data(), out.size());
            }
        };
        std::visit(Overloaded{[&](int32_t Record::*f) { record.*f = scan.Int32(i); },
                              [&](float Record::*f) { record.*f = scan.Single(i); },
                              [&](RecordText Record::*f) {
                                  if (auto t = scan.Text(i)) record.*f = std::string(*t);
                              },
                              [&](std::vector<int32_t> Record::*f) { numbers(record.*f); },
                              [&](std::vector<float> Record::*f) { numbers(record.*f); },
                              [&](std::vector<RecordText> Record::*f) {
                                  auto& out = record.*f;
                                  out.clear();
                                  auto a = scan.TextArray(i);
                                  // Leaves only this lambda, with the vector empty; the loop goes
                                  // on to the next member.
                                  if (!a) return;
                                  out.resize(KeptLength(size_t(a->length), entry, layout.className));
                                  for (const auto& item : a->items) {
                                      // As in CopyTexts, this needs ascending slots, and slots
                                      // without an item stay null.
                                      if (size_t(item.slot) >= out.size()) break;
                                      out[size_t(item.slot)] = std::string(item.text);
                                  }
                              }},
                   entry.field);
    }
    return record;
}

}  // namespace

// Members are added in layout order, which is the stream order. A null text is handed to the
// builder as an empty optional, distinct from an empty string.
template <class Record>
nrbf::Graph RecordToGraph(const Record& record, const RecordLayout<Record>& layout) {
    nrbf::GraphBuilder b{std::string(layout.className), std::string(kSaveLibraryName)};
    for (const auto& entry : layout.members) {
        std::string name(entry.name);
        std::visit(Overloaded{[&](int32_t Record::*f) { b.AddInt32(name, record.*f); },
                              [&](float Record::*f) { b.AddSingle(name, record.*f); },
                              [&](RecordText Record::*f) { b.AddString(name, record.*f); },
                              [&](std::vector<int32_t> Record::*f) { b.AddInt32Array(name, record.*f); },
                              [&](std::vector<float> Record::*f) { b.AddSingleArray(name, record.*f); },
                              [&](std::vector<RecordText> Record::*f) { b.AddStringArray(name, record.*f); }},
                   entry.field);
    }
    return b.Take();
}

// The record is returned only after every layout entry has been found, checked and copied, so a
// caller gets a complete record or none.
template <class Record>
std::optional<Record> RecordFromGraph(const nrbf::Graph& graph, const RecordLayout<Record>& layout,
                                      std::string* error) {
    try {
        const nrbf::ClassObject* root = graph.Root();
        if (!root) throw Rejected{"the stream does not hold a class object"};
        // The match is exact and covers the class name alone; the library name is not compared
        // here.
        if (root->name != layout.className)
            throw Rejected{"the stream holds a " + root->name + ", not a " + std::string(layout.className)};
        // The keys and pointers refer into the graph, which outlives this local map.
        std::unordered_map<std::string_view, const nrbf::ClassMember*> byName;
        byName.reserve(root->members.size());
        // A repeated name is refused even if the layout does not use it, since a lookup by name
        // could not tell which of the two is meant.
        for (const auto& m : root->members)
            if (!byName.emplace(m.name, &m).second) throw Rejected{"member " + m.name + " appears twice"};
        Record record;
        for (const auto& entry : layout.members) {
            auto it = byName.find(entry.name);
            if (it == byName.end()) throw Rejected{"member " + std::string(entry.name) + " is missing"};
            const nrbf::ClassMember* found = it->second;
            nrbf::MemberKind want = KindOf<Record>(entry.field);
            // There is no conversion: an Int32 member is refused for a float field. The test must
            // come before CopyMember, which accepts a null text or array without seeing its
            // declared type.
            if (found->kind != want)
                throw Rejected{"member " + found->name + " is declared " +
                               std::string(MemberKindName(found->kind)) + ", not " +
                               std::string(MemberKindName(want))};
            CopyMember(graph, *found, entry, layout.className, record);
        }
        return record;
    } catch (const Rejected& r) {
        // Only Rejected is turned into an error text; other exceptions, such as a failed
        // allocation, pass through to the caller.
        if (error) *error = r.why;
        return std::nullopt;
    }
}

// Written straight from the record: the same bytes RecordToGraph and Write() make.
template <class Record>
nrbf::WriteResult EncodeRecord(const Record& record, const RecordLayout<Record>& layout) {
    // Kept between calls, one for each thread and record type. Each use has to run from Start
    // through the members to Finish.
    thread_local nrbf::RecordWriter writer;
    writer.Start(ShapeOf(layout), ValueBytes(record, layout));
    // The writer gets values without names, so they must follow the order of the shape passed to
    // Start.
    for (const auto& entry : layout.members) {
        std::visit(Overloaded{[&](int32_t Record::*f) { writer.Int32(record.*f); },
                              [&](float Record::*f) { writer.Single(record.*f); },
                              [&](RecordText Record::*f) { writer.String(record.*f); },
                              [&](std::vector<int32_t> Record::*f) { writer.Int32Array(record.*f); },
                              [&](std::vector<float> Record::*f) { writer.SingleArray(record.*f); },
                              [&](std::vector<RecordText> Record::*f) { writer.StringArray(record.*f); }},
                   entry.field);
    }
    return writer.Finish();
}

// A stream laid out as ours and .NET's are is scanned; any other is read as a graph, which
// accepts every layout the format allows and says why a damaged stream is refused.
template <class Record>
std::optional<Record> DecodeRecord(std::span<const uint8_t> bytes, const RecordLayout<Record>& layout,
                                   std::string* error) {
    // Reused by later calls on this thread; RecordFromScan copies texts and numbers into the
    // record, so nothing in the result points back here.
    thread_local nrbf::RecordScan scan;
    // A declined scan is not yet an error: the same bytes get a second chance below, and only that
    // path sets the error text.
    if (scan.Scan(ShapeOf(layout), bytes)) return RecordFromScan(scan, layout);
    auto read = nrbf::Read(bytes);
    // Bytes that do not parse report the reader's error; a graph that parses but holds something
    // else gets its reason from RecordFromGraph.
    if (!read.graph) {
        if (error) *error = read.error;
        return std::nullopt;
    }
    return RecordFromGraph(*read.graph, layout, error);
}

// The template bodies are in this .cpp, so other files can link only against the record types
// listed below. A new record type needs its own line.
#define VRPG_INSTANTIATE(Record)                                                                       \
    template nrbf::Graph RecordToGraph(const Record&, const RecordLayout<Record>&);                    \
    template std::optional<Record> RecordFromGraph(const nrbf::Graph&, const RecordLayout<Record>&,    \
                                                   std::string*);                                      \
    template nrbf::WriteResult EncodeRecord(const Record&, const RecordLayout<Record>&);               \
    template std::optional<Record> DecodeRecord(std::span<const uint8_t>, const RecordLayout<Record>&, \
                                                std::string*);
VRPG_INSTANTIATE(PlayerData)
VRPG_INSTANTIATE(HexagonData)
#undef VRPG_INSTANTIATE

}  // namespace vrpg
