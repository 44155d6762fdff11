/*
 * Turns a four-word state into 32-bit draws, then maps those draws onto integers, reals and
 * points. After seeding, the state moves on through NextU32 alone, and the other methods build on
 * it. Some of them draw again until a value fits, so the number of draws a call uses can vary, and
 * adding, dropping or reordering a call shifts all later results of that stream.
 */
#include "engine/core/random.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"

namespace vrpg {

namespace {
// Advances x through the reference, so the four calls in Seed mix four different inputs. The
// mixing is one-to-one, so at most one state word is zero, and even seed 0 avoids the all-zero
// state that xoshiro cannot leave.
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

void RandomStream::Seed(uint64_t seed) {
    for (auto& s : s_) s = SplitMix(seed);
}

uint32_t RandomStream::NextU32() {
    // xoshiro256**
    uint64_t result = Rotl(s_[1] * 5, 7) * 9;
    uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 45);
    return static_cast<uint32_t>(result >> 32);
}

int RandomStream::Range(int a, int b) {
    if (b <= a) return a;
    // Widened before subtracting, since b - a can overflow an int.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
    // Lemire's unbiased bounded draw.
    uint64_t m = static_cast<uint64_t>(NextU32()) * span;
    uint32_t low = static_cast<uint32_t>(m);
    if (low < span) {
        // The threshold is 2^32 mod span, always below span, so the outer test skips the division
        // for most draws when the span is small. For span 6 it is 4: a low half of 0 to 3 is drawn
        // again.
        uint32_t threshold = static_cast<uint32_t>((0x100000000ull - span) % span);
        while (low < threshold) {
            m = static_cast<uint64_t>(NextU32()) * span;
            low = static_cast<uint32_t>(m);
        }
    }
    return static_cast<int>(static_cast<int64_t>(a) + static_cast<int64_t>(m >> 32));
}

float RandomStream::Value() {
    // 24 bits, so that both 0 and 1 are reachable exactly.
    return static_cast<float>(NextU32() >> 8) / 16777215.0f;
}

float RandomStream::Range(float a, float b) { return Between(a, b, Value()); }

float RandomStream::Between(float a, float b, float unit) {
    float v = a + (b - a) * unit;
    return a <= b ? std::clamp(v, a, b) : std::clamp(v, b, a);
}

Vector3 RandomStream::InsideUnitSphere() {
    for (;;) {
        // Braces evaluate left to right, which fixes the draw order as x, y, z.
        Vector3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

Vector3 RandomStream::OnUnitSphere() {
    for (;;) {
        Vector3 p = InsideUnitSphere();
        float m = p.magnitude();
        if (m > 1e-3f) return p / m;
    }
}

Vector2 RandomStream::InsideUnitCircle() {
    for (;;) {
        Vector2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

namespace Random {
RandomStream& Stream() {
    if (Engine* e = Engine::Current()) return e->random();
    static RandomStream fallback;
    return fallback;
}
}  // namespace Random

}  // namespace vrpg
