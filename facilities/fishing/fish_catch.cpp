#include "facilities/fishing/fish_catch.h"

#include "engine/net/web_reply.h"

namespace vrpg {

namespace {
// Garbage draws no tension speed of its own; it runs at the gentlest rank's.
constexpr FishRank kS{"S", 0.9f, 1.1f, 1.0f, 20, 0.32f};
constexpr FishRank kA{"A", 0.75f, 0.9f, 0.8f, 16, 0.3f};
constexpr FishRank kB{"B", 0.55f, 0.75f, 0.6f, 12, 0.22f};
constexpr FishRank kC{"C", 0.3f, 0.55f, 0.4f, 8, 0.2f};
constexpr FishRank kD{"D", 0.08f, 0.3f, 0.2f, 4, 0.17f};
constexpr FishRank kE{"E", 0, 0, 0.1f, 2, 0.17f};

constexpr const FishRank* kByDraw[23] = {
    &kA, &kS, &kB, &kA, &kD, &kE, &kC, &kD, &kC, &kE, &kC, &kB,
    &kD, &kS, &kC, &kB, &kC, &kD, &kC, &kC, &kC, &kE, &kC,
};
}  // namespace

const FishRank& FishRankOfDraw(int r) { return *kByDraw[r < 0 || r > 22 ? 0 : r]; }

int RecordLengthOf(const std::string& text) { return ParseWholeNumber(text).value_or(0); }

}  // namespace vrpg
