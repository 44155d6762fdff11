#pragma once
// How a save record is laid out in its stream: the class name and, in stream order, each
// member's name, the record field it comes from and, for arrays, the length the game keeps.
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/serialization/record_shape.h"

namespace vrpg {

// Strings of a record may be null, as in the streams other programs write.
using RecordText = std::optional<std::string>;

template <class Record>
using RecordField =
    std::variant<int32_t Record::*, float Record::*, RecordText Record::*, std::vector<int32_t> Record::*,
                 std::vector<float> Record::*, std::vector<RecordText> Record::*>;

template <class Record>
struct RecordMember {
    std::string_view name;
    RecordField<Record> field;
    int32_t fixedLength = 0;  // arrays only
};

// A layout's stream shape (its head bytes and member kinds), built by the stream code at
// first use. A copied layout builds its own.
class LazyRecordShape {
  public:
    LazyRecordShape() = default;
    LazyRecordShape(const LazyRecordShape&) {}
    LazyRecordShape& operator=(const LazyRecordShape&) { return *this; }

    template <class Make>
    const nrbf::RecordShape& Get(Make make) const {
        std::call_once(once_, [&] { shape_ = std::make_unique<nrbf::RecordShape>(make()); });
        return *shape_;
    }

  private:
    mutable std::once_flag once_;
    mutable std::unique_ptr<nrbf::RecordShape> shape_;
};

template <class Record>
struct RecordLayout {
    std::string_view className;
    std::span<const RecordMember<Record>> members;
    LazyRecordShape shape{};
};

// For std::visit over a RecordField: one lambda per field type.
template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

// The library name written into our streams: the one the other programs bind the
// record classes to.
inline constexpr std::string_view kSaveLibraryName =
    "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

}  // namespace vrpg
