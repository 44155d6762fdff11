#pragma once
// Hand-assembles MS-NRBF bytes for tests, record by record.
#include <bit>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace vrpg::testing {

struct StreamBytes {
    std::vector<uint8_t> bytes;

    StreamBytes& U8(uint8_t v) {
        bytes.push_back(v);
        return *this;
    }
    StreamBytes& Raw(std::initializer_list<uint8_t> vs) {
        bytes.insert(bytes.end(), vs);
        return *this;
    }
    StreamBytes& I32(int32_t v) {
        for (int i = 0; i < 4; ++i) U8(uint8_t(uint32_t(v) >> (8 * i)));
        return *this;
    }
    StreamBytes& F32(float v) { return I32(int32_t(std::bit_cast<uint32_t>(v))); }
    StreamBytes& Text(std::string_view s) {
        auto n = uint32_t(s.size());
        do {
            uint8_t b = n & 0x7F;
            n >>= 7;
            U8(n ? uint8_t(b | 0x80) : b);
        } while (n);
        bytes.insert(bytes.end(), s.begin(), s.end());
        return *this;
    }

    StreamBytes& Header(int32_t root = 1) { return U8(0).I32(root).I32(-1).I32(1).I32(0); }
    StreamBytes& Library(int32_t id = 2, std::string_view name = "Assembly-CSharp") {
        return U8(12).I32(id).Text(name);
    }
    // A class record's head up to its member types; the caller adds type extras, the
    // library id and the values.
    StreamBytes& ClassHead(int32_t id, std::string_view name,
                           std::initializer_list<std::string_view> members) {
        U8(5).I32(id).Text(name).I32(int32_t(members.size()));
        for (auto m : members) Text(m);
        return *this;
    }
    StreamBytes& String(int32_t id, std::string_view s) { return U8(6).I32(id).Text(s); }
    StreamBytes& Ref(int32_t id) { return U8(9).I32(id); }
    StreamBytes& Null() { return U8(10); }
    StreamBytes& Int32Array(int32_t id, std::initializer_list<int32_t> vs) {
        U8(15).I32(id).I32(int32_t(vs.size())).U8(8);
        for (auto v : vs) I32(v);
        return *this;
    }
    StreamBytes& End() { return U8(11); }
};

// One Int32 member "a" holding 7: the smallest stream that is a record.
inline StreamBytes MinimalRecord(std::string_view className = "Tiny") {
    StreamBytes s;
    s.Header().Library().ClassHead(1, className, {"a"}).U8(0).U8(8).I32(2).I32(7).End();
    return s;
}

}  // namespace vrpg::testing
