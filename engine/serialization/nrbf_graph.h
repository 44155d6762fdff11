#pragma once
// The object graph of an MS-NRBF stream (.NET binary serialization), limited to what a
// flat record needs: class objects whose members are 32-bit ints, singles, strings and
// single-dimension arrays of those. Objects refer to each other by object id.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

namespace vrpg::nrbf {

using ObjectId = int32_t;

struct Null {
    bool operator==(const Null&) const = default;
};
struct Reference {
    ObjectId id = 0;
    bool operator==(const Reference&) const = default;
};

// What a member holds: ints and singles inline, everything else by reference (or null).
using MemberValue = std::variant<Null, int32_t, float, Reference>;

// The member types a record may declare.
enum class MemberKind { Int32, Single, String, Int32Array, SingleArray, StringArray };
std::string_view MemberKindName(MemberKind kind);

struct ClassMember {
    std::string name;
    MemberKind kind = MemberKind::Int32;
    MemberValue value;
};

struct ClassObject {
    std::string name;
    int32_t libraryId = 0;
    std::vector<ClassMember> members;
};

struct StringObject {
    std::string value;  // UTF-8 bytes as stored
};

struct Int32Array {
    std::vector<int32_t> values;
};

struct SingleArray {
    std::vector<float> values;
};

// A string array is mostly nulls or a few strings: only the filled slots are kept, so a
// long run of nulls costs nothing however large the declared length.
struct StringArray {
    int32_t length = 0;
    std::vector<std::pair<int32_t, ObjectId>> items;  // (slot, string object), slots ascending

    std::optional<ObjectId> At(int32_t slot) const;
};

using Object = std::variant<ClassObject, StringObject, Int32Array, SingleArray, StringArray>;

struct Library {
    int32_t id = 0;
    std::string name;
};

class Graph {
  public:
    ObjectId rootId = 0;
    std::vector<Library> libraries;

    // False when the id is taken already.
    bool Add(ObjectId id, Object object);
    const Object* Find(ObjectId id) const;
    template <class T>
    const T* FindAs(ObjectId id) const {
        const Object* o = Find(id);
        return o ? std::get_if<T>(o) : nullptr;
    }
    const ClassObject* Root() const { return FindAs<ClassObject>(rootId); }
    // The text of a string member or element: nullopt for null (or a dangling id).
    std::optional<std::string_view> Text(const MemberValue& value) const;
    std::optional<std::string_view> Text(ObjectId id) const;
    const Library* FindLibrary(int32_t id) const;

    // In the order they were added.
    const std::vector<std::pair<ObjectId, Object>>& objects() const { return objects_; }

  private:
    std::vector<std::pair<ObjectId, Object>> objects_;
    std::unordered_map<ObjectId, size_t> index_;
};

}  // namespace vrpg::nrbf
