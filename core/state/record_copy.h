#pragma once
// Field-by-field copies between a live state and its save record. A record's array may be
// shorter than the live one (a file from elsewhere): it is copied as far as it goes, the
// rest of the live array keeps its values, and a warning says so.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/state/record_layout.h"
#include "engine/core/log.h"

namespace vrpg::record_copy {

// The fixed length of a live array field, 0 for a scalar.
template <class T>
inline constexpr int32_t kFixedLength = 0;
template <class T, size_t N>
inline constexpr int32_t kFixedLength<std::array<T, N>> = int32_t(N);

inline RecordText ToRecordValue(const std::string& v) { return v; }
inline int32_t ToRecordValue(int v) { return v; }
inline float ToRecordValue(float v) { return v; }
inline int ToLiveValue(int32_t v) { return v; }
inline float ToLiveValue(float v) { return v; }
template <class Live, class Stored>
void AssignLive(Live& live, const Stored& stored) {
    live = ToLiveValue(stored);
}
// Into the live text's own buffer, which a load then need not allocate again.
inline void AssignLive(std::string& live, const RecordText& stored) {
    if (stored)
        live = *stored;
    else
        live.clear();
}

template <class Live, class Stored>
void ToRecord(const Live& live, Stored& stored) {
    stored = ToRecordValue(live);
}
template <class T, size_t N, class U>
void ToRecord(const std::array<T, N>& live, std::vector<U>& stored) {
    if constexpr (std::is_same_v<T, U>) {
        stored.assign(live.begin(), live.end());  // one copy of the block for numbers
    } else {
        stored.clear();
        stored.reserve(N);
        for (const auto& v : live) stored.push_back(ToRecordValue(v));
    }
}

template <class Stored, class Live>
void ToLive(const Stored& stored, Live& live, std::string_view, std::string_view) {
    AssignLive(live, stored);
}
template <class U, class T, size_t N>
void ToLive(const std::vector<U>& stored, std::array<T, N>& live, std::string_view record,
            std::string_view member) {
    size_t n = std::min(stored.size(), N);
    for (size_t i = 0; i < n; ++i) AssignLive(live[i], stored[i]);
    if (n < N)
        Log::Warning(std::string(record) + " member " + std::string(member) + " has " + std::to_string(n) +
                     " of " + std::to_string(N) + " elements; copied those and kept the others");
}

}  // namespace vrpg::record_copy

// Expansions of a record's member list (X-macro of member names), shared by the records:
// the file using them names its types RecordType and LiveType, and the copies' parameters
// record and live.
#define VRPG_RECORD_LAYOUT_ENTRY(f) \
    RecordMember<RecordType>{#f, &RecordType::f, ::vrpg::record_copy::kFixedLength<decltype(LiveType::f)>},
#define VRPG_RECORD_FROM_LIVE(f) ::vrpg::record_copy::ToRecord(live.f, record.f);
#define VRPG_RECORD_TO_LIVE(f) ::vrpg::record_copy::ToLive(record.f, live.f, kLayout.className, #f);
