/*
 * Writes member values to the output as they are given, while array contents wait in a list until
 * Finish. Start comes first because it resets the ids and tables; the member calls follow, then
 * Finish. An id is handed out when a text or array is first met, not when its record is written,
 * so a reference can precede the record it names.
 */
#include "engine/serialization/record_writer.h"

#include <functional>

#include "engine/serialization/graph_builder.h"

namespace vrpg::nrbf {

void RecordWriter::Start(const RecordShape& shape, size_t valueBytes) {
    // The extra byte is for the closing MessageEnd record.
    out_.Restart(shape.head.size() + valueBytes + 1);
    out_.Raw(shape.head.data(), shape.head.size());
    // Raising the stamp empties the hash table without touching its slots, as a slot counts only
    // when its stamp matches.
    if (++stamp_ == 0) {  // wrapped: no slot may look in use
        for (auto& s : table_) s.stamp = 0;
        stamp_ = 1;
    }
    // The size must be a power of two, because probing wraps with `& mask`; Grow only doubles it.
    if (table_.empty()) table_.resize(64);
    texts_.clear();
    pending_.clear();
    elements_.clear();
    nextId_ = kFirstObjectId;
}

void RecordWriter::Grow() {
    // Fresh slots carry stamp 0, which the running stamp never is after Start. The texts are
    // already distinct, so they are placed again without comparing them.
    table_.assign(table_.size() * 2, Slot{});
    size_t mask = table_.size() - 1;
    for (uint32_t n = 0; n < texts_.size(); ++n) {
        size_t i = std::hash<std::string_view>{}(texts_[n].text) & mask;
        while (table_[i].stamp == stamp_) i = (i + 1) & mask;
        table_[i] = Slot{stamp_, n};
    }
}

uint32_t RecordWriter::Intern(std::string_view text) {
    // Keeps the table at most half full, so a probe always reaches a free slot and ends. With 64
    // slots, a call made while 32 texts are held gives 33 * 2 = 66 and doubles the table first.
    if ((texts_.size() + 1) * 2 > table_.size()) Grow();
    size_t mask = table_.size() - 1;
    size_t i = std::hash<std::string_view>{}(text)&mask;
    for (; table_[i].stamp == stamp_; i = (i + 1) & mask)
        if (texts_[table_[i].text].text == text) return table_[i].text;
    auto n = uint32_t(texts_.size());
    // Only a view is kept, so the caller's string must outlive the stream.
    texts_.push_back(Text{text, nextId_++, false});
    table_[i] = Slot{stamp_, n};
    return n;
}

void RecordWriter::Use(uint32_t text) {
    Text& t = texts_[text];
    if (t.written) {
        out_.Record(RecordType::MemberReference);
        out_.I32(t.id);
        return;
    }
    t.written = true;
    out_.Record(RecordType::BinaryObjectString);
    out_.I32(t.id);
    out_.Text(t.text);
}

void RecordWriter::String(const std::optional<std::string>& v) {
    if (!v) return out_.Record(RecordType::ObjectNull);
    Use(Intern(*v));
}

void RecordWriter::AddArray(MemberKind kind, const void* data, size_t size) {
    ObjectId id = nextId_++;
    out_.Record(RecordType::MemberReference);
    out_.I32(id);
    pending_.push_back(Pending{kind, id, data, size, 0});
}

void RecordWriter::StringArray(std::span<const std::optional<std::string>> values) {
    // The array's id comes before its elements', as the .NET serializer numbers them.
    AddArray(MemberKind::StringArray, values.data(), values.size());
    // An index and not a pointer, since elements_ may reallocate as later arrays are added.
    pending_.back().firstElement = elements_.size();
    // Interning fixes the ids but writes nothing. If a later String member holds an equal text,
    // that member writes the string record, and the array, written in Finish, only refers to it.
    for (const auto& v : values) elements_.push_back(v ? Intern(*v) : kNull);
}

WriteResult RecordWriter::Finish() {
    for (const Pending& p : pending_) {
        switch (p.kind) {
            case MemberKind::Int32Array:
                out_.ArrayHead(RecordType::ArraySinglePrimitive, p.id, p.size);
                out_.U8(uint8_t(PrimitiveType::Int32));
                out_.Values(static_cast<const int32_t*>(p.data), p.size);
                break;
            case MemberKind::SingleArray:
                out_.ArrayHead(RecordType::ArraySinglePrimitive, p.id, p.size);
                out_.U8(uint8_t(PrimitiveType::Single));
                out_.Values(static_cast<const float*>(p.data), p.size);
                break;
            default: {
                out_.ArrayHead(RecordType::ArraySingleString, p.id, p.size);
                size_t nulls = 0;
                // Nulls are gathered into runs: {null, null, "a", null} gives Nulls(2), the text,
                // then Nulls(1). Between neighbouring texts the count passed is 0.
                for (size_t i = 0; i < p.size; ++i) {
                    uint32_t text = elements_[p.firstElement + i];
                    if (text == kNull) {
                        ++nulls;
                        continue;
                    }
                    out_.Nulls(int32_t(nulls));
                    nulls = 0;
                    Use(text);
                }
                out_.Nulls(int32_t(nulls));
            }
        }
    }
    out_.Record(RecordType::MessageEnd);
    WriteResult result;
    if (out_.error()) {
        // A failed stream returns the error and no bytes.
        result.error = out_.error();
        out_.Restart(0);
    } else {
        result.bytes = out_.Take();
    }
    return result;
}

}  // namespace vrpg::nrbf
