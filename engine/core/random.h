#pragma once
// The game's one random stream. Draw order is part of the game's behaviour, so the
// generator and every mapping from raw bits to a range are our own and fixed.
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/math/vector.h"

namespace vrpg {

class RandomStream {
  public:
    explicit RandomStream(uint64_t seed = 1) { Seed(seed); }
    void Seed(uint64_t seed);
    uint32_t NextU32();
    // Integer in [a, b); gives a when b <= a.
    int Range(int a, int b);
    // Real in [a, b], both ends included; works for a > b too.
    float Range(float a, float b);
    // Real in [0, 1].
    float Value();
    // The point `unit` (0..1) of the way from a to b, never outside the two: a + (b - a) * 1
    // can round past b.
    static float Between(float a, float b, float unit);
    Vector3 InsideUnitSphere();
    Vector3 OnUnitSphere();
    Vector2 InsideUnitCircle();

    template <class T>
    void Shuffle(std::vector<T>& items) {
        for (int i = static_cast<int>(items.size()) - 1; i > 0; --i) {
            int j = Range(0, i + 1);
            std::swap(items[i], items[j]);
        }
    }

  private:
    uint64_t s_[4]{};
};

// The stream of the running engine (or a process-wide one when none runs).
namespace Random {
RandomStream& Stream();
inline int Range(int a, int b) { return Stream().Range(a, b); }
inline float Range(float a, float b) { return Stream().Range(a, b); }
inline float value() { return Stream().Value(); }
inline Vector3 insideUnitSphere() { return Stream().InsideUnitSphere(); }
inline Vector3 onUnitSphere() { return Stream().OnUnitSphere(); }
inline Vector2 insideUnitCircle() { return Stream().InsideUnitCircle(); }
}  // namespace Random

}  // namespace vrpg
