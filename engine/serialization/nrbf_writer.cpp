#include "engine/serialization/nrbf_writer.h"

#include <bit>
#include <deque>
#include <unordered_set>

#include "engine/serialization/nrbf_records.h"

namespace vrpg::nrbf {

namespace {

struct Failure {
    std::string what;
};

class StreamWriter {
  public:
    explicit StreamWriter(const Graph& graph) : graph_(graph) {}

    std::vector<uint8_t> Run() {
        const ClassObject* root = graph_.Root();
        if (!root) throw Failure{"the root object is not a class object"};
        Record(RecordType::SerializedStreamHeader);
        I32(graph_.rootId);
        I32(-1);  // header id
        I32(kHeaderMajorVersion);
        I32(kHeaderMinorVersion);
        for (const auto& lib : graph_.libraries) {
            Record(RecordType::BinaryLibrary);
            I32(lib.id);
            Text(lib.name);
        }
        WriteClass(graph_.rootId, *root);
        while (!pending_.empty()) {
            auto [id, kind] = pending_.front();
            pending_.pop_front();
            WriteArray(id, kind);
        }
        Record(RecordType::MessageEnd);
        return std::move(out_);
    }

  private:
    void U8(uint8_t v) { out_.push_back(v); }
    void Record(RecordType t) { U8(uint8_t(t)); }
    void I32(int32_t v) {
        auto u = static_cast<uint32_t>(v);
        for (int i = 0; i < 4; ++i) U8(uint8_t(u >> (8 * i)));
    }
    void F32(float v) { I32(static_cast<int32_t>(std::bit_cast<uint32_t>(v))); }
    void Text(std::string_view s) {
        if (s.size() > 0x7FFFFFFFu) throw Failure{"a string is longer than the format allows"};
        auto n = uint32_t(s.size());
        do {
            uint8_t b = n & 0x7F;
            n >>= 7;
            U8(n ? uint8_t(b | 0x80) : b);
        } while (n);
        out_.insert(out_.end(), s.begin(), s.end());
    }

    void WriteClass(ObjectId id, const ClassObject& c) {
        if (!graph_.FindLibrary(c.libraryId)) throw Failure{"class " + c.name + " names an unknown library"};
        Record(RecordType::ClassWithMembersAndTypes);
        I32(id);
        Text(c.name);
        I32(int32_t(c.members.size()));
        for (const auto& m : c.members) Text(m.name);
        for (const auto& m : c.members) U8(uint8_t(TypeOf(m.kind)));
        for (const auto& m : c.members) {
            if (m.kind == MemberKind::Int32 || m.kind == MemberKind::Int32Array)
                U8(uint8_t(PrimitiveType::Int32));
            if (m.kind == MemberKind::Single || m.kind == MemberKind::SingleArray)
                U8(uint8_t(PrimitiveType::Single));
        }
        I32(c.libraryId);
        for (const auto& m : c.members) WriteMember(m);
    }

    static BinaryType TypeOf(MemberKind kind) {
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
                if (!graph_.Find(ref->id)) throw Failure{"member " + m.name + " refers to a missing object"};
                Record(RecordType::MemberReference);
                I32(ref->id);
                if (queued_.insert(ref->id).second) pending_.push_back({ref->id, m.kind});
        }
    }

    // The first use of a string object writes it; later uses refer to it.
    void WriteStringUse(ObjectId id) {
        auto text = graph_.Text(id);
        if (!text)
            throw Failure{"a string refers to object " + std::to_string(id) + ", which is not a string"};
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
        const auto* a = std::get_if<Int32Array>(o);
        const auto* s = std::get_if<SingleArray>(o);
        const auto* t = std::get_if<StringArray>(o);
        bool fits = (kind == MemberKind::Int32Array && a) || (kind == MemberKind::SingleArray && s) ||
                    (kind == MemberKind::StringArray && t);
        if (!fits) throw Failure{"object " + std::to_string(id) + " is not the array its member declares"};
        if (a) {
            ArrayHead(RecordType::ArraySinglePrimitive, id, a->values.size());
            U8(uint8_t(PrimitiveType::Int32));
            for (int32_t v : a->values) I32(v);
        } else if (s) {
            ArrayHead(RecordType::ArraySinglePrimitive, id, s->values.size());
            U8(uint8_t(PrimitiveType::Single));
            for (float v : s->values) F32(v);
        } else {
            ArrayHead(RecordType::ArraySingleString, id, size_t(t->length));
            int32_t next = 0;
            for (const auto& [slot, element] : t->items) {
                if (slot < next || slot >= t->length) throw Failure{"string array slots are out of order"};
                Nulls(slot - next);
                WriteStringUse(element);
                next = slot + 1;
            }
            Nulls(t->length - next);
        }
    }

    void ArrayHead(RecordType type, ObjectId id, size_t length) {
        if (length > 0x7FFFFFFFu) throw Failure{"an array is longer than the format allows"};
        Record(type);
        I32(id);
        I32(int32_t(length));
    }

    // One null alone, a short run in one byte, a long run in four: as .NET writes them.
    void Nulls(int32_t n) {
        if (n == 1) {
            Record(RecordType::ObjectNull);
        } else if (n > 1 && n < 256) {
            Record(RecordType::ObjectNullMultiple256);
            U8(uint8_t(n));
        } else if (n >= 256) {
            Record(RecordType::ObjectNullMultiple);
            I32(n);
        }
    }

    const Graph& graph_;
    std::vector<uint8_t> out_;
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

}  // namespace vrpg::nrbf
