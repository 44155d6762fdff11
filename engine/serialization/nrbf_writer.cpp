/*
 * Serializes a graph from its root class object: WriteHead emits everything up to the first member
 * value, the values follow, and the arrays they refer to are queued and written after the class.
 * Objects that can't be reached from the root are left out. StreamWriter keeps track of strings
 * written and arrays queued, so an object is defined once however often it is used. A graph that
 * breaks the rules raises a Failure, which Write turns into an error text. StreamHead runs
 * WriteHead alone, so its bytes agree with the start of a full stream.
 */
#include "engine/serialization/nrbf_writer.h"

#include <deque>
#include <unordered_set>

#include "engine/serialization/nrbf_bytes.h"
#include "engine/serialization/nrbf_records.h"

namespace vrpg::nrbf {

namespace {

struct Failure {
    std::string what;
};

// Int32 and Single share one binary type, as do their arrays; the code byte that WriteHead adds
// later tells them apart.
BinaryType TypeOf(MemberKind kind) {
    switch (kind) {
        case MemberKind::Int32:
        case MemberKind::Single:
            return BinaryType::Primitive;
        case MemberKind::String:
            return BinaryType::String;
        case MemberKind::StringArray:
            return BinaryType::StringArray;
        case MemberKind::Int32Array:
        case MemberKind::SingleArray:
            return BinaryType::PrimitiveArray;
    }
    return BinaryType::Primitive;
}

// The header, the libraries and the root's class record up to its first member value.
void WriteHead(detail::ByteWriter& out, const Graph& graph, const ClassObject& c) {
    out.Record(RecordType::SerializedStreamHeader);
    out.I32(graph.rootId);
    out.I32(-1);  // header id
    out.I32(kHeaderMajorVersion);
    out.I32(kHeaderMinorVersion);
    for (const auto& lib : graph.libraries) {
        out.Record(RecordType::BinaryLibrary);
        out.I32(lib.id);
        out.Text(lib.name);
    }
    out.Record(RecordType::ClassWithMembersAndTypes);
    out.I32(graph.rootId);
    out.Text(c.name);
    out.I32(int32_t(c.members.size()));
    for (const auto& m : c.members) out.Text(m.name);
    for (const auto& m : c.members) out.U8(uint8_t(TypeOf(m.kind)));
    // A separate pass, because the reader expects every binary type before the first code. String
    // and StringArray members add nothing here.
    for (const auto& m : c.members) {
        if (m.kind == MemberKind::Int32 || m.kind == MemberKind::Int32Array)
            out.U8(uint8_t(PrimitiveType::Int32));
        if (m.kind == MemberKind::Single || m.kind == MemberKind::SingleArray)
            out.U8(uint8_t(PrimitiveType::Single));
    }
    out.I32(c.libraryId);
}

class StreamWriter {
  public:
    explicit StreamWriter(const Graph& graph) : graph_(graph) {}

    std::vector<uint8_t> Run() {
        const ClassObject* root = graph_.Root();
        if (!root) throw Failure{"the root object is not a class object"};
        if (!graph_.FindLibrary(root->libraryId))
            throw Failure{"class " + root->name + " names an unknown library"};
        WriteHead(out_, graph_, *root);
        for (const auto& m : root->members) WriteMember(m);
        // Arrays go out in the order of their first reference. WriteArray adds strings but queues
        // no arrays, so the queue only shrinks here.
        while (!pending_.empty()) {
            // Copies the pair, so it outlives the pop on the next line.
            auto [id, kind] = pending_.front();
            pending_.pop_front();
            WriteArray(id, kind);
        }
        Record(RecordType::MessageEnd);
        // The byte writer is asked for an error once, after the last record, and the bytes are
        // handed over only if it has none.
        if (out_.error()) throw Failure{out_.error()};
        return out_.Take();
    }

  private:
    void U8(uint8_t v) { out_.U8(v); }
    void Record(RecordType t) { out_.Record(t); }
    void I32(int32_t v) { out_.I32(v); }
    void F32(float v) { out_.F32(v); }
    void Text(std::string_view s) { out_.Text(s); }

    void WriteMember(const ClassMember& m) {
        const auto* i = std::get_if<int32_t>(&m.value);
        const auto* f = std::get_if<float>(&m.value);
        const auto* ref = std::get_if<Reference>(&m.value);
        switch (m.kind) {
            case MemberKind::Int32:
                if (!i) throw Failure{"member " + m.name + " is not an Int32 value"};
                return I32(*i);
            case MemberKind::Single:
                if (!f) throw Failure{"member " + m.name + " is not a Single value"};
                return F32(*f);
            case MemberKind::String:
                if (!ref) return Record(RecordType::ObjectNull);
                return WriteStringUse(ref->id);
            default:
                if (!ref) return Record(RecordType::ObjectNull);
                // Checked here, where the member's name is still known; WriteArray knows just the
                // id.
                if (!graph_.Find(ref->id)) throw Failure{"member " + m.name + " refers to a missing object"};
                Record(RecordType::MemberReference);
                I32(ref->id);
                // Members that share an array each get a reference, but the array is queued only
                // the first time.
                if (queued_.insert(ref->id).second) pending_.push_back({ref->id, m.kind});
        }
    }

    // The first use of a string object writes it; later uses refer to it.
    void WriteStringUse(ObjectId id) {
        auto text = graph_.Text(id);
        if (!text)
            throw Failure{"a string refers to object " + std::to_string(id) + ", which is not a string"};
        // Members and array elements share this set. A string used by a member and again in an
        // array is written in full for the member and as a reference in the array.
        if (written_.insert(id).second) {
            Record(RecordType::BinaryObjectString);
            I32(id);
            Text(*text);
        } else {
            Record(RecordType::MemberReference);
            I32(id);
        }
    }

    void WriteArray(ObjectId id, MemberKind kind) {
        const Object* o = graph_.Find(id);
        // At most one of the three is set, since they test the same variant.
        const auto* a = std::get_if<Int32Array>(o);
        const auto* s = std::get_if<SingleArray>(o);
        const auto* t = std::get_if<StringArray>(o);
        bool fits = (kind == MemberKind::Int32Array && a) || (kind == MemberKind::SingleArray && s) ||
                    (kind == MemberKind::StringArray && t);
        if (!fits) throw Failure{"object " + std::to_string(id) + " is not the array its member declares"};
        if (a) {
            out_.ArrayHead(RecordType::ArraySinglePrimitive, id, a->values.size());
            U8(uint8_t(PrimitiveType::Int32));
            out_.Values(a->values.data(), a->values.size());
        } else if (s) {
            out_.ArrayHead(RecordType::ArraySinglePrimitive, id, s->values.size());
            U8(uint8_t(PrimitiveType::Single));
            out_.Values(s->values.data(), s->values.size());
        } else {
            out_.ArrayHead(RecordType::ArraySingleString, id, size_t(t->length));
            int32_t next = 0;
            for (const auto& [slot, element] : t->items) {
                // next is the first slot not yet covered. With length 6 and strings in slots 1 and
                // 4, the output is 1 null, a string, 2 nulls, a string and 1 null. Unsorted or
                // repeated slots would make a gap negative, so they are refused.
                if (slot < next || slot >= t->length) throw Failure{"string array slots are out of order"};
                out_.Nulls(slot - next);
                WriteStringUse(element);
                next = slot + 1;
            }
            out_.Nulls(t->length - next);
        }
    }

    // Held by reference, so the graph must outlive the writer.
    const Graph& graph_;
    detail::ByteWriter out_;
    std::deque<std::pair<ObjectId, MemberKind>> pending_;
    std::unordered_set<ObjectId> queued_;
    std::unordered_set<ObjectId> written_;
};

}  // namespace

WriteResult Write(const Graph& graph) {
    WriteResult result;
    try {
        result.bytes = StreamWriter(graph).Run();
    } catch (const Failure& f) {
        result.error = f.what;
    }
    return result;
}

std::vector<uint8_t> StreamHead(const Graph& shape) {
    const ClassObject* root = shape.Root();
    // Member values are not looked at, so the shape needs only its names, kinds, ids and
    // libraries.
    if (!root) return {};
    detail::ByteWriter out;
    WriteHead(out, shape, *root);
    return out.Take();
}

}  // namespace vrpg::nrbf
