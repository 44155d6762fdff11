#pragma once
// Seeded random save records for the stream tests: extreme numbers and odd floats, null and
// empty texts, non-ASCII and long ones, texts repeated across members and array slots (which
// the stream shares), and arrays from empty to long runs of nulls.
#include <bit>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "core/state/record_layout.h"

namespace vrpg::testing {

class RandomRecords {
  public:
    explicit RandomRecords(uint32_t seed) : rng_(seed) {}

    template <class Record>
    Record Make(const RecordLayout<Record>& layout) {
        Record r;
        used_.clear();
        for (const auto& entry : layout.members) {
            std::visit(Overloaded{[&](int32_t Record::*f) { r.*f = Int(); },
                                  [&](float Record::*f) { r.*f = Float(); },
                                  [&](RecordText Record::*f) { r.*f = Text(); },
                                  [&](std::vector<int32_t> Record::*f) { Fill(r.*f, [&] { return Int(); }); },
                                  [&](std::vector<float> Record::*f) { Fill(r.*f, [&] { return Float(); }); },
                                  [&](std::vector<RecordText> Record::*f) {
                                      Fill(r.*f, [&] { return Pick(3) ? RecordText() : Text(); });
                                  }},
                       entry.field);
        }
        return r;
    }

  private:
    uint32_t Pick(uint32_t n) { return std::uniform_int_distribution<uint32_t>(0, n - 1)(rng_); }

    int32_t Int() {
        static constexpr int32_t kEdges[] = {0, -1, 1, INT32_MIN, INT32_MAX};
        return Pick(4) ? int32_t(rng_()) : kEdges[Pick(5)];
    }
    // Any bits now and then, NaNs and infinities among them.
    float Float() {
        if (!Pick(4)) return std::bit_cast<float>(uint32_t(rng_()));
        return std::uniform_real_distribution<float>(-1e6f, 1e6f)(rng_);
    }
    RecordText Text() {
        static const char* const kPieces[] = {"a", "Z", "7", " ", "용사", "마을", "ポチ", "犬", "🐟", "é"};
        switch (Pick(8)) {
            case 0:
                return std::nullopt;
            case 1:
                return std::string();
            case 2:
                if (!used_.empty()) return used_[Pick(uint32_t(used_.size()))];
                break;
            default:
                break;
        }
        std::string s;
        for (uint32_t n = Pick(8) == 0 ? 60 + Pick(40) : 1 + Pick(8); n > 0; --n) s += kPieces[Pick(10)];
        used_.push_back(s);
        return s;
    }
    template <class T, class Make>
    void Fill(std::vector<T>& out, Make make) {
        uint32_t pick = Pick(10);
        size_t n = pick == 0 ? 0 : pick == 1 ? 150 + Pick(300) : Pick(30);
        out.clear();
        for (size_t i = 0; i < n; ++i) out.push_back(make());
    }

    std::mt19937 rng_;
    std::vector<std::string> used_;
};

}  // namespace vrpg::testing
