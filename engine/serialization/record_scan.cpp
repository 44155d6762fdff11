/*
 * Reads a stream whose opening bytes equal a known head, noting where each value lies in the input
 * instead of building a graph. Scan compares the head, Run walks the remaining records and fills
 * the member, entry and item tables, and Resolve checks the references and sets the element texts.
 * A false result covers streams of another form as well as broken ones. The accessors rely on a
 * Scan that returned true, and their results point into the caller's bytes or the scan's own
 * tables, so they last only while the bytes live and until the next Scan.
 */
#include "engine/serialization/record_scan.h"

#include <new>

#include "engine/serialization/graph_builder.h"
#include "engine/serialization/nrbf_cursor.h"
#include "engine/serialization/nrbf_records.h"

namespace vrpg::nrbf {

namespace {

// Ids beyond this are left to the graph reader, which maps ids of any size; ours and .NET's
// stay far below it.
constexpr ObjectId kMaxScannedId = 1 << 16;

// Carries no text because Scan reports only true or false.
struct Declined {};

}  // namespace

std::optional<std::string_view> RecordScan::Text(size_t member) const {
    ObjectId ref = members_[member].ref;
    if (!ref) return std::nullopt;
    // Used without a null check: Resolve has already matched each nonzero reference with a defined
    // entry of the right kind.
    const Entry* e = Find(ref);
    return std::string_view(reinterpret_cast<const char*>(bytes_.data() + e->start), e->count);
}

std::optional<RecordScan::Numbers> RecordScan::NumberArray(size_t member) const {
    ObjectId ref = members_[member].ref;
    if (!ref) return std::nullopt;
    const Entry* e = Find(ref);
    // For number arrays start is a byte offset into the input. The elements are handed out as
    // stored, at whatever alignment they happen to have.
    return Numbers{bytes_.data() + e->start, e->length};
}

std::optional<RecordScan::Texts> RecordScan::TextArray(size_t member) const {
    ObjectId ref = members_[member].ref;
    if (!ref) return std::nullopt;
    const Entry* e = Find(ref);
    // Here start and count select a stretch of items_, while length is the declared number of
    // slots, nulls included.
    return Texts{e->length, std::span(items_).subspan(e->start, e->count)};
}

const RecordScan::Entry* RecordScan::Find(ObjectId id) const {
    if (id <= 0 || size_t(id) >= entries_.size()) return nullptr;
    const Entry& e = entries_[size_t(id)];
    // An entry left by an earlier scan carries an older stamp and counts as undefined.
    return e.stamp == stamp_ ? &e : nullptr;
}

RecordScan::Entry& RecordScan::Define(ObjectId id, Kind kind) {
    if (id <= 0 || id >= kMaxScannedId) throw Declined{};
    // At least doubles, so rising ids don't resize each time: with 4 entries, id 5 gives max(6, 8)
    // = 8. Growing moves the entries, so a returned reference is good only until the next Define.
    if (size_t(id) >= entries_.size()) entries_.resize(std::max(size_t(id) + 1, entries_.size() * 2));
    Entry& e = entries_[size_t(id)];
    if (e.stamp == stamp_) throw Declined{};  // an id used twice
    e = Entry{stamp_, kind};
    return e;
}

bool RecordScan::Scan(const RecordShape& shape, std::span<const uint8_t> bytes) {
    // The size test must come first so that the comparison stays within the input. The upper limit
    // exists because entries keep offsets in 32 bits.
    if (bytes.size() < shape.head.size() || bytes.size() > UINT32_MAX ||
        std::memcmp(bytes.data(), shape.head.data(), shape.head.size()) != 0)
        return false;
    // A new stamp empties the whole table without touching it, so its memory is reused from scan
    // to scan.
    if (++stamp_ == 0) {  // wrapped: no entry may look defined
        for (auto& e : entries_) e.stamp = 0;
        stamp_ = 1;
    }
    bytes_ = bytes;
    members_.assign(shape.kinds.size(), Member{});
    items_.clear();
    try {
        Run(shape, bytes);
        return Resolve(shape);
    } catch (const detail::Failure&) {
    } catch (const Declined&) {
    } catch (const std::bad_alloc&) {
    }
    return false;
}

void RecordScan::Run(const RecordShape& shape, std::span<const uint8_t> bytes) {
    detail::Cursor in(bytes);
    in.Skip(shape.head.size());
    auto readString = [&] {
        ObjectId id = in.I32("a string record");
        std::string_view text = in.TextView("a string value");
        Entry& e = Define(id, Kind::String);
        // The view points into the input, so the difference of the two pointers is the text's
        // offset.
        e.start = uint32_t(reinterpret_cast<const uint8_t*>(text.data()) - bytes.data());
        e.count = uint32_t(text.size());
        return id;
    };
    // The root's id lies in the head that Run skips, so it is registered by hand; another object
    // that uses it is then declined as a duplicate.
    Define(kRecordRootId, Kind::Class);
    for (size_t m = 0; m < shape.kinds.size(); ++m) {
        MemberKind kind = shape.kinds[m];
        if (kind == MemberKind::Int32 || kind == MemberKind::Single) {
            // A Single is kept as its raw 32 bits too, without conversion.
            members_[m].bits = uint32_t(in.I32("a member value"));
            continue;
        }
        auto type = RecordType(in.U8("a member value"));
        if (type == RecordType::MemberReference)
            members_[m].ref = in.I32("a reference");
        else if (type == RecordType::BinaryObjectString && kind == MemberKind::String)
            members_[m].ref = readString();
        else if (type != RecordType::ObjectNull)
            throw Declined{};
        // A ref of 0 marks a null member, so a reference to id 0 would pass for null if it were
        // let through.
        if (type == RecordType::MemberReference && members_[m].ref == 0) throw Declined{};
    }
    for (;;) {
        auto type = RecordType(in.U8("the next record"));
        if (type == RecordType::MessageEnd) return;
        if (type == RecordType::BinaryObjectString) {
            readString();
        } else if (type == RecordType::ArraySinglePrimitive) {
            ObjectId id = in.I32("an array record");
            int32_t length = in.I32("an array length");
            uint8_t code = in.U8("an array element type");
            Kind kind = code == uint8_t(PrimitiveType::Int32)    ? Kind::Int32Array
                        : code == uint8_t(PrimitiveType::Single) ? Kind::SingleArray
                                                                 : throw Declined{};
            if (length < 0) throw Declined{};
            in.Need(uint64_t(length) * 4, "an array");
            Entry& e = Define(id, kind);
            e.length = length;
            e.start = uint32_t(in.pos());
            in.Skip(size_t(length) * 4);
        } else if (type == RecordType::ArraySingleString) {
            ObjectId id = in.I32("an array record");
            int32_t length = in.I32("an array length");
            if (length < 0) throw Declined{};
            // All string arrays share items_. Nothing else appends to it while this array is read,
            // so its elements form one unbroken stretch from here.
            auto first = uint32_t(items_.size());
            for (int32_t filled = 0; filled < length;) {
                auto element = RecordType(in.U8("an array element"));
                int64_t nulls = 0;
                if (element == RecordType::BinaryObjectString) {
                    // The text stays empty until Resolve sets it.
                    items_.push_back(Item{filled++, readString(), {}});
                } else if (element == RecordType::MemberReference) {
                    ObjectId ref = in.I32("a reference");
                    if (ref == 0) throw Declined{};
                    items_.push_back(Item{filled++, ref, {}});
                } else if (element == RecordType::ObjectNull) {
                    nulls = 1;
                } else if (element == RecordType::ObjectNullMultiple256) {
                    nulls = in.U8("a null run");
                } else if (element == RecordType::ObjectNullMultiple) {
                    nulls = in.I32("a null run");
                } else {
                    throw Declined{};
                }
                bool run = element == RecordType::ObjectNull ||
                           element == RecordType::ObjectNullMultiple256 ||
                           element == RecordType::ObjectNullMultiple;
                // Element types that fill a slot leave nulls at 0, so run keeps them out of this
                // test while a run of 0 is still declined.
                if (run && (nulls < 1 || nulls > length - filled)) throw Declined{};
                filled += int32_t(nulls);
            }
            // Defined after its elements, whose ids the stream gives before the array's end.
            Entry& e = Define(id, Kind::StringArray);
            e.length = length;
            e.start = first;
            e.count = uint32_t(items_.size() - first);
        } else {
            throw Declined{};
        }
    }
}

// References may point forward, so they are checked only now, each against the kind of
// object its member declared.
bool RecordScan::Resolve(const RecordShape& shape) {
    for (size_t m = 0; m < shape.kinds.size(); ++m) {
        ObjectId ref = members_[m].ref;
        // Null members and numbers have no reference to check.
        if (!ref) continue;
        const Entry* e = Find(ref);
        Kind want = Kind::String;
        switch (shape.kinds[m]) {
            case MemberKind::Int32Array:
                want = Kind::Int32Array;
                break;
            case MemberKind::SingleArray:
                want = Kind::SingleArray;
                break;
            case MemberKind::StringArray:
                want = Kind::StringArray;
                break;
            default:
                break;
        }
        if (!e || e->kind != want) return false;
    }
    // Covers the elements of every array at once. The texts are set now because an element may
    // refer to a string that comes later in the stream.
    for (Item& item : items_) {
        const Entry* e = Find(item.id);
        if (!e || e->kind != Kind::String) return false;
        item.text = std::string_view(reinterpret_cast<const char*>(bytes_.data() + e->start), e->count);
    }
    return true;
}

}  // namespace vrpg::nrbf
