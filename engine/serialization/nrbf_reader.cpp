/*
 * Turns the bytes into a Graph in one forward pass, then checks the references once the end record
 * is reached. Run picks a method by the type byte of each top-level record, and that method takes
 * the rest of the record from the shared cursor and adds the finished object to the graph.
 * Problems surface as a Failure, which the free function Read turns into the error text. A library
 * has to come before the class that names it, whereas objects may be referred to before they are
 * defined.
 */
#include "engine/serialization/nrbf_reader.h"

#include "engine/serialization/nrbf_cursor.h"
#include "engine/serialization/nrbf_records.h"

namespace vrpg::nrbf {

namespace {

using detail::Cursor;
using detail::Failure;

class StreamReader {
  public:
    explicit StreamReader(std::span<const uint8_t> bytes) : in_(bytes) {}

    Graph Run() {
        if (RecordType(in_.U8("the header")) != RecordType::SerializedStreamHeader)
            in_.Fail("not a serialization stream (no header record)");
        ReadHeader();
        for (;;) {
            // A second header ends in the default case, and so do records that are only valid
            // inside a class or an array, such as ObjectNull.
            auto type = static_cast<RecordType>(in_.U8("the next record"));
            switch (type) {
                case RecordType::BinaryLibrary:
                    ReadLibrary();
                    break;
                case RecordType::ClassWithMembersAndTypes:
                    ReadClass();
                    break;
                case RecordType::BinaryObjectString:
                    ReadString();
                    break;
                case RecordType::ArraySinglePrimitive:
                    ReadPrimitiveArray();
                    break;
                case RecordType::ArraySingleString:
                    ReadStringArray();
                    break;
                case RecordType::MessageEnd:
                    Resolve();
                    // graph_ is a member, so without the move the whole graph would be copied; the
                    // reader is of no use afterwards.
                    return std::move(graph_);
                default:
                    in_.Fail("record type " + std::to_string(int(type)) + " is not part of a save record");
            }
        }
    }

  private:
    void ReadHeader() {
        // Only noted here: the root object has not been read yet, so Resolve checks that it
        // exists.
        graph_.rootId = in_.I32("the header");
        in_.I32("the header");  // header id, unused
        int32_t major = in_.I32("the header");
        int32_t minor = in_.I32("the header");
        if (major != kHeaderMajorVersion || minor != kHeaderMinorVersion)
            in_.Fail("format version " + std::to_string(major) + "." + std::to_string(minor) + " is not 1.0");
    }

    void ReadLibrary() {
        Library lib;
        lib.id = in_.I32("a library record");
        lib.name = in_.Text("a library name");
        // FindLibrary returns the first match, so a second library with the same id could never be
        // found.
        if (graph_.FindLibrary(lib.id)) in_.Fail("library id " + std::to_string(lib.id) + " used twice");
        graph_.libraries.push_back(std::move(lib));
    }

    ObjectId ReadObjectId(const char* what) {
        ObjectId id = in_.I32(what);
        // Serves definitions and references alike. Only 0 is refused; negative ids pass and are
        // looked up like others.
        if (id == 0) in_.Fail(std::string(what) + " has object id 0");
        return id;
    }

    void Add(ObjectId id, Object object) {
        if (!graph_.Add(id, std::move(object))) in_.Fail("object id " + std::to_string(id) + " used twice");
    }

    // The string record's body (its type byte is read); returns the new object's id.
    ObjectId ReadString() {
        ObjectId id = ReadObjectId("a string record");
        // Added at once, so a string nested in a class or an array enters the graph before the
        // object that holds it.
        Add(id, StringObject{in_.Text("a string value")});
        return id;
    }

    // The record is laid out in columns: all names, all binary types, the extra type codes, the
    // library id, then all values. Each loop consumes one column, so the loops can't be merged.
    void ReadClass() {
        ClassObject obj;
        ObjectId id = ReadObjectId("a class record");
        obj.name = in_.Text("a class name");
        // Every member name takes one byte at least, and so does every member type.
        int32_t count = in_.Count("member count", 2);
        obj.members.reserve(size_t(count));
        for (int32_t i = 0; i < count; ++i) obj.members.push_back({in_.Text("a member name")});
        // The types are buffered because the codes start only after the last of them. An Int32
        // member followed by a String member gives the bytes 0, 1, 8: both types, then the code of
        // the first member.
        std::vector<BinaryType> types(static_cast<size_t>(count));
        for (auto& t : types) t = BinaryType(in_.U8("the member types"));
        for (int32_t i = 0; i < count; ++i)
            obj.members[size_t(i)].kind = ReadMemberKind(types[size_t(i)], obj.members[size_t(i)].name);
        obj.libraryId = in_.I32("a class record");
        if (!graph_.FindLibrary(obj.libraryId))
            in_.Fail("class " + obj.name + " names library " + std::to_string(obj.libraryId) +
                     ", which has not been defined");
        for (auto& m : obj.members) m.value = ReadMemberValue(m);
        // Added after its values, so a nested string that took the class's own id makes this call
        // fail as a duplicate.
        Add(id, std::move(obj));
    }

    // Only the two primitive types are followed by a code byte. Reading one for String or
    // StringArray would shift everything after it.
    MemberKind ReadMemberKind(BinaryType type, const std::string& member) {
        switch (type) {
            case BinaryType::Primitive:
                return PrimitiveKind(in_.U8("a member type"), member, MemberKind::Int32, MemberKind::Single);
            case BinaryType::PrimitiveArray:
                return PrimitiveKind(in_.U8("a member type"), member, MemberKind::Int32Array,
                                     MemberKind::SingleArray);
            case BinaryType::String:
                return MemberKind::String;
            case BinaryType::StringArray:
                return MemberKind::StringArray;
            default:
                in_.Fail("member " + member + " has binary type " + std::to_string(int(type)) +
                         ", which a save record does not use");
        }
    }

    // The same code byte stands for a single value or for an array's elements, depending on the
    // binary type before it, so the caller passes the result for each case.
    MemberKind PrimitiveKind(uint8_t code, const std::string& member, MemberKind int32Kind,
                             MemberKind singleKind) {
        if (code == uint8_t(PrimitiveType::Int32)) return int32Kind;
        if (code == uint8_t(PrimitiveType::Single)) return singleKind;
        in_.Fail("member " + member + " has primitive type " + std::to_string(code) +
                 ", which a save record does not use");
    }

    // Ints and singles stand bare in the stream, while the other kinds begin with a record type
    // byte. The kind must therefore be set before the value is read.
    MemberValue ReadMemberValue(const ClassMember& m) {
        switch (m.kind) {
            case MemberKind::Int32:
                return in_.I32("a member value");
            case MemberKind::Single:
                return in_.F32("a member value");
            default:
                break;
        }
        auto type = RecordType(in_.U8("a member value"));
        if (type == RecordType::ObjectNull) return Null{};
        if (type == RecordType::MemberReference) return Reference{ReadObjectId("a reference")};
        // Only a string may be defined in place. An array member holds null or a reference, and
        // its array comes as a top-level record, which keeps this method from having to read
        // arrays within classes.
        if (type == RecordType::BinaryObjectString && m.kind == MemberKind::String)
            return Reference{ReadString()};
        in_.Fail("member " + m.name + " holds record type " + std::to_string(int(type)));
    }

    void ReadPrimitiveArray() {
        ObjectId id = ReadObjectId("an array record");
        int32_t length = in_.I32("an array length");
        if (length < 0) in_.Fail("array length is negative");
        uint8_t code = in_.U8("an array element type");
        // Both element types take four bytes, and the code byte is already consumed, so the
        // product is exactly what the elements need. It is computed in 64 bits because a length of
        // 1073741824 times 4 does not fit in 32, and checked before the resize below so that a
        // short stream can't ask for a huge vector.
        if (uint64_t(length) * 4 > in_.left())
            in_.Fail("array length " + std::to_string(length) + " is more than the stream holds");
        if (code == uint8_t(PrimitiveType::Int32)) {
            Int32Array a;
            a.values.resize(size_t(length));
            for (auto& v : a.values) v = in_.I32("an array");
            Add(id, std::move(a));
        } else if (code == uint8_t(PrimitiveType::Single)) {
            SingleArray a;
            a.values.resize(size_t(length));
            for (auto& v : a.values) v = in_.F32("an array");
            Add(id, std::move(a));
        } else {
            in_.Fail("array element type " + std::to_string(code) + " is not used by a save record");
        }
    }

    void ReadStringArray() {
        ObjectId id = ReadObjectId("an array record");
        StringArray a;
        // Can't be compared with the bytes left as for primitive arrays, since one null run of a
        // few bytes may cover any number of slots.
        a.length = in_.I32("an array length");
        if (a.length < 0) in_.Fail("array length is negative");
        int32_t filled = 0;
        // Each element record covers one slot or, for a run of nulls, several; the items
        // list only grows with records actually read.
        while (filled < a.length) {
            auto type = RecordType(in_.U8("an array element"));
            int64_t nulls = 0;
            switch (type) {
                case RecordType::BinaryObjectString:
                    // filled is the slot of the next element and never goes back, which keeps
                    // items in the ascending order that StringArray::At searches by.
                    a.items.emplace_back(filled++, ReadString());
                    break;
                case RecordType::MemberReference:
                    a.items.emplace_back(filled++, ReadObjectId("a reference"));
                    break;
                case RecordType::ObjectNull:
                    nulls = 1;
                    break;
                case RecordType::ObjectNullMultiple256:
                    nulls = in_.U8("a null run");
                    break;
                case RecordType::ObjectNullMultiple:
                    nulls = in_.I32("a null run");
                    break;
                default:
                    in_.Fail("array element record type " + std::to_string(int(type)) + " in a string array");
            }
            // Tests the type and not the count, so that a run of 0 is refused too. With length 10
            // and filled at 3, a run of 7 completes the array and a run of 8 fails. Negative
            // counts fail as well, and what passes fits the cast.
            if (type == RecordType::ObjectNull || type == RecordType::ObjectNullMultiple256 ||
                type == RecordType::ObjectNullMultiple) {
                if (nulls < 1 || nulls > a.length - filled)
                    in_.Fail("a run of " + std::to_string(nulls) + " nulls does not fit the array");
                filled += int32_t(nulls);
            }
        }
        Add(id, std::move(a));
    }

    // References may point forward, so they are checked only now, each against the kind
    // of object its member declared.
    void Resolve() {
        // Only presence is checked; for a root that is not a class object, Graph::Root() returns
        // null.
        if (!graph_.Find(graph_.rootId))
            throw Failure{"the root object " + std::to_string(graph_.rootId) + " is not in the stream"};
        for (const auto& [id, object] : graph_.objects()) {
            // Class objects and string arrays are the only kinds that hold references.
            if (const auto* c = std::get_if<ClassObject>(&object)) {
                for (const auto& m : c->members)
                    if (const auto* ref = std::get_if<Reference>(&m.value))
                        CheckTarget(ref->id, m.kind, m.name);
            } else if (const auto* a = std::get_if<StringArray>(&object)) {
                for (const auto& item : a->items)
                    CheckTarget(item.second, MemberKind::String, "array element");
            }
        }
    }

    void CheckTarget(ObjectId id, MemberKind kind, const std::string& what) const {
        const Object* target = graph_.Find(id);
        if (!target)
            throw Failure{what + " refers to object " + std::to_string(id) + ", which is not in the stream"};
        bool ok = false;
        switch (kind) {
            case MemberKind::String:
                ok = std::holds_alternative<StringObject>(*target);
                break;
            case MemberKind::Int32Array:
                ok = std::holds_alternative<Int32Array>(*target);
                break;
            case MemberKind::SingleArray:
                ok = std::holds_alternative<SingleArray>(*target);
                break;
            case MemberKind::StringArray:
                ok = std::holds_alternative<StringArray>(*target);
                break;
            // Int32 and Single members hold their value inline, so no reference can match them and
            // ok stays false.
            default:
                break;
        }
        if (!ok)
            throw Failure{what + " is declared " + std::string(MemberKindName(kind)) +
                          " but refers to object " + std::to_string(id) + " of another kind"};
    }

    Cursor in_;
    Graph graph_;
};

}  // namespace

ReadResult Read(std::span<const uint8_t> bytes) {
    ReadResult result;
    try {
        // Assigned only when Run returns, so after a failure graph is still empty and error says
        // why.
        result.graph = StreamReader(bytes).Run();
    } catch (const Failure& f) {
        result.error = f.what;
    } catch (const std::bad_alloc&) {
        result.error = "out of memory";
    }
    return result;
}

}  // namespace vrpg::nrbf
