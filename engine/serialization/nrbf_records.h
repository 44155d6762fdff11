#pragma once
// Record and type codes of the MS-NRBF stream format, shared by the reader and the writer.
#include <cstdint>

namespace vrpg::nrbf {

enum class RecordType : uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

enum class BinaryType : uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

// Only the two element types our records use; the others are rejected by the reader.
enum class PrimitiveType : uint8_t {
    Int32 = 8,
    Single = 11,
};

inline constexpr int32_t kHeaderMajorVersion = 1;
inline constexpr int32_t kHeaderMinorVersion = 0;
// A length-prefixed string's length takes at most five 7-bit groups.
inline constexpr int kMaxLengthPrefixBytes = 5;

}  // namespace vrpg::nrbf
