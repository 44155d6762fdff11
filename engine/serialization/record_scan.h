#pragma once
// Reads a flat record's stream without building its object graph, for the streams laid out
// as the record's shape says: its head byte for byte, then the member values and the string
// and array records they refer to. Every check Read() makes on such a stream is made here
// too; any stream of another layout, damaged or merely unusual, is declined, and the caller
// reads it as a graph (which then also gives the reason a damaged one is refused).
// What it finds are views into the stream's bytes, valid while those are. A scanner kept
// alive reuses its tables and allocates nothing once they have grown to a stream's size.
#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/serialization/nrbf_graph.h"
#include "engine/serialization/record_shape.h"

namespace vrpg::nrbf {

class RecordScan {
  public:
    // The four-byte values of a number array, as the stream stores them.
    struct Numbers {
        const uint8_t* data = nullptr;
        int32_t length = 0;

        template <class T>
        void CopyTo(T* out, size_t n) const {
            static_assert(sizeof(T) == 4);
            if constexpr (std::endian::native == std::endian::little) {
                if (n) std::memcpy(out, data, n * 4);
            } else {
                for (size_t i = 0; i < n; ++i) {
                    const uint8_t* p = data + 4 * i;
                    out[i] = std::bit_cast<T>(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 |
                                              uint32_t(p[3]) << 24);
                }
            }
        }
    };
    struct Item {
        int32_t slot = 0;
        ObjectId id = 0;
        std::string_view text;
    };
    // A string array: its declared length and its filled slots, ascending.
    struct Texts {
        int32_t length = 0;
        std::span<const Item> items;
    };

    // False when the stream is not laid out as `shape` says or does not hang together.
    [[nodiscard]] bool Scan(const RecordShape& shape, std::span<const uint8_t> bytes);

    // Member values by member index, for the kind the shape gives that member.
    int32_t Int32(size_t member) const { return int32_t(members_[member].bits); }
    float Single(size_t member) const { return std::bit_cast<float>(members_[member].bits); }
    std::optional<std::string_view> Text(size_t member) const;
    std::optional<Numbers> NumberArray(size_t member) const;  // nullopt for a null array
    std::optional<Texts> TextArray(size_t member) const;

  private:
    struct Member {
        uint32_t bits = 0;  // an Int32's or a Single's bits
        ObjectId ref = 0;   // what a string or array member refers to, 0 for null
    };
    enum class Kind : uint8_t { Class, String, Int32Array, SingleArray, StringArray };
    struct Entry {
        uint32_t stamp = 0;  // the id is taken in this scan when it equals the scanner's
        Kind kind = Kind::String;
        int32_t length = 0;  // an array's
        uint32_t start = 0;  // offset of a string's text or an array's values; first item of a string array
        uint32_t count = 0;  // a string's bytes; a string array's filled slots
    };

    void Run(const RecordShape& shape, std::span<const uint8_t> bytes);
    Entry& Define(ObjectId id, Kind kind);
    const Entry* Find(ObjectId id) const;
    bool Resolve(const RecordShape& shape);

    std::span<const uint8_t> bytes_;
    std::vector<Member> members_;
    std::vector<Entry> entries_;  // by object id
    std::vector<Item> items_;     // every string array's filled slots
    uint32_t stamp_ = 0;
};

}  // namespace vrpg::nrbf
