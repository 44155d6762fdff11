#pragma once
// Writes one flat record's stream straight from its values, byte for byte what GraphBuilder
// and Write() make of them: the head comes from the record's shape, each value is written as
// it is given, equal texts share one string object, and the arrays follow the class record in
// member order. One output buffer; the tables are kept from one stream to the next, so that
// a writer kept alive allocates nothing else.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/serialization/nrbf_bytes.h"
#include "engine/serialization/nrbf_writer.h"
#include "engine/serialization/record_shape.h"

namespace vrpg::nrbf {

class RecordWriter {
  public:
    // Starts a stream of `shape` with room for `valueBytes` after the head. The values given
    // next, one per member in member order, must stay alive until Finish().
    void Start(const RecordShape& shape, size_t valueBytes);

    void Int32(int32_t v) { out_.I32(v); }
    void Single(float v) { out_.F32(v); }
    void String(const std::optional<std::string>& v);
    void Int32Array(std::span<const int32_t> values) {
        AddArray(MemberKind::Int32Array, values.data(), values.size());
    }
    void SingleArray(std::span<const float> values) {
        AddArray(MemberKind::SingleArray, values.data(), values.size());
    }
    void StringArray(std::span<const std::optional<std::string>> values);

    // Fails only for a string or array longer than the format can hold.
    [[nodiscard]] WriteResult Finish();

  private:
    struct Text {
        std::string_view text;
        ObjectId id = 0;
        bool written = false;
    };
    struct Slot {
        uint32_t stamp = 0;  // in use when it equals the writer's
        uint32_t text = 0;   // into texts_
    };
    struct Pending {
        MemberKind kind;
        ObjectId id;
        const void* data;
        size_t size;
        size_t firstElement;  // string arrays: into elements_
    };

    // The string object of an equal text, or a new one for it: an index into texts_.
    uint32_t Intern(std::string_view text);
    void Grow();
    // A string object's first use writes it, later ones refer to it.
    void Use(uint32_t text);
    void AddArray(MemberKind kind, const void* data, size_t size);

    detail::ByteWriter out_;
    std::vector<Text> texts_;  // this stream's string objects, in id order
    std::vector<Slot> table_;  // texts_ by text: open addressing, a power of two in size
    uint32_t stamp_ = 0;
    std::vector<Pending> pending_;
    std::vector<uint32_t> elements_;  // the string arrays' texts, kNull for a null element
    ObjectId nextId_ = 0;

    static constexpr uint32_t kNull = ~0u;
};

}  // namespace vrpg::nrbf
