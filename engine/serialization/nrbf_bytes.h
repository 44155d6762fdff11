#pragma once
// Writing the stream's primitives into one growing buffer. A string or array longer than the
// format can hold is not written; the first such failure is kept for the caller to report.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "engine/serialization/nrbf_records.h"

namespace vrpg::nrbf::detail {

class ByteWriter {
  public:
    // Room for `bytes` before the buffer has to grow.
    explicit ByteWriter(size_t bytes = 256) : buffer_(bytes) { Reset(); }

    // Starts over, empty, with room for `bytes`.
    void Restart(size_t bytes) {
        buffer_.resize(bytes);
        Reset();
        error_ = nullptr;
    }

    void U8(uint8_t v) {
        Room(1);
        *at_++ = v;
    }
    void Record(RecordType t) { U8(uint8_t(t)); }
    void I32(int32_t v) {
        Room(4);
        Store(uint32_t(v));
    }
    void F32(float v) { I32(static_cast<int32_t>(std::bit_cast<uint32_t>(v))); }
    void Raw(const void* data, size_t n) {
        Room(n);
        if (n) std::memcpy(at_, data, n);
        at_ += n;
    }
    // Four-byte values as the stream stores them, little-endian.
    template <class T>
    void Values(const T* values, size_t n) {
        static_assert(sizeof(T) == 4);
        if constexpr (std::endian::native == std::endian::little) {
            Raw(values, n * 4);
        } else {
            Room(n * 4);
            for (size_t i = 0; i < n; ++i) Store(std::bit_cast<uint32_t>(values[i]));
        }
    }

    // A length-prefixed string: the length in 7-bit groups, low group first.
    void Text(std::string_view s) {
        if (s.size() > 0x7FFFFFFFu) return Fail("a string is longer than the format allows");
        Room(kMaxLengthPrefixBytes + s.size());
        auto n = uint32_t(s.size());
        do {
            uint8_t b = n & 0x7F;
            n >>= 7;
            *at_++ = n ? uint8_t(b | 0x80) : b;
        } while (n);
        Raw(s.data(), s.size());
    }

    // An array record's id and length, after its type.
    void ArrayHead(RecordType type, int32_t id, size_t length) {
        if (length > 0x7FFFFFFFu) return Fail("an array is longer than the format allows");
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

    // Null when everything fitted the format.
    const char* error() const { return error_; }

    std::vector<uint8_t> Take() {
        buffer_.resize(size_t(at_ - buffer_.data()));
        std::vector<uint8_t> out = std::move(buffer_);
        buffer_.clear();
        Reset();
        return out;
    }

  private:
    void Reset() {
        at_ = buffer_.data();
        end_ = at_ + buffer_.size();
    }
    void Room(size_t n) {
        if (size_t(end_ - at_) < n) Grow(n);
    }
    void Grow(size_t n) {
        size_t used = size_t(at_ - buffer_.data());
        buffer_.resize(std::max(buffer_.size() * 2, used + n));
        at_ = buffer_.data() + used;
        end_ = buffer_.data() + buffer_.size();
    }
    void Store(uint32_t u) {
        at_[0] = uint8_t(u);
        at_[1] = uint8_t(u >> 8);
        at_[2] = uint8_t(u >> 16);
        at_[3] = uint8_t(u >> 24);
        at_ += 4;
    }
    void Fail(const char* why) {
        if (!error_) error_ = why;
    }

    std::vector<uint8_t> buffer_;
    uint8_t* at_ = nullptr;
    uint8_t* end_ = nullptr;
    const char* error_ = nullptr;
};

}  // namespace vrpg::nrbf::detail
