#pragma once
// Reading the stream's primitives from untrusted bytes: every read checks the bytes left and
// a failure throws, naming the byte it happened at.
#include <bit>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/serialization/nrbf_records.h"

namespace vrpg::nrbf::detail {

// Thrown inside the readers only; they turn it into an error text (or another way to read).
struct Failure {
    std::string what;
};

class Cursor {
  public:
    explicit Cursor(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    size_t pos() const { return pos_; }
    size_t left() const { return bytes_.size() - pos_; }

    [[noreturn]] void Fail(const std::string& what) const {
        throw Failure{"byte " + std::to_string(pos_) + ": " + what};
    }
    void Need(uint64_t n, const char* what) const {
        if (n > left()) Fail(std::string("stream ends inside ") + what);
    }

    uint8_t U8(const char* what) {
        Need(1, what);
        return bytes_[pos_++];
    }
    int32_t I32(const char* what) {
        Need(4, what);
        uint32_t v = uint32_t(bytes_[pos_]) | uint32_t(bytes_[pos_ + 1]) << 8 |
                     uint32_t(bytes_[pos_ + 2]) << 16 | uint32_t(bytes_[pos_ + 3]) << 24;
        pos_ += 4;
        return static_cast<int32_t>(v);
    }
    float F32(const char* what) { return std::bit_cast<float>(static_cast<uint32_t>(I32(what))); }

    // A length-prefixed string: 7-bit groups, low group first, at most five of them.
    std::string_view TextView(const char* what) {
        uint32_t length = 0;
        for (int i = 0;; ++i) {
            uint8_t b = U8(what);
            if (i == kMaxLengthPrefixBytes - 1 && (b & 0xF8) != 0)
                Fail(std::string("length of ") + what + " is out of range");
            length |= uint32_t(b & 0x7F) << (7 * i);
            if ((b & 0x80) == 0) break;
        }
        Need(length, what);
        std::string_view s(reinterpret_cast<const char*>(bytes_.data() + pos_), length);
        pos_ += length;
        return s;
    }
    std::string Text(const char* what) { return std::string(TextView(what)); }
    // The next n bytes, which the caller has checked are there.
    const uint8_t* Skip(size_t n) {
        const uint8_t* p = bytes_.data() + pos_;
        pos_ += n;
        return p;
    }

    // A count that the rest of the stream must be able to hold at bytesPerItem each.
    int32_t Count(const char* what, uint64_t bytesPerItem) {
        int32_t n = I32(what);
        if (n < 0) Fail(std::string(what) + " is negative");
        if (uint64_t(n) * bytesPerItem > left())
            Fail(std::string(what) + " " + std::to_string(n) + " is more than the stream holds");
        return n;
    }

  private:
    std::span<const uint8_t> bytes_;
    size_t pos_ = 0;
};

}  // namespace vrpg::nrbf::detail
