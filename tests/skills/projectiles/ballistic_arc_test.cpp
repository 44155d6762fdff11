// The lob computation: apex height and time, landing point, moving start, no-solution input.
#include "skills/projectiles/ballistic_arc.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/log.h"

namespace vrpg {
namespace {

TEST(BallisticArc, SolvesTheWorkedExample) {
    BallisticArc arc;
    // The default apex is 30, so the rise is 28.5. Reaching it in 1 s takes g = 2 x 28.5 = 57 and
    // vy = 57. The fall from 30 to 0 takes sqrt(60 / 57) = 1.026 s, which makes dat 2.026.
    arc.PreCalculate({0, 1.5f, 0}, {6, 0, 8});
    EXPECT_FLOAT_EQ(arc.g, 57);
    EXPECT_FLOAT_EQ(arc.vy, 57);
    EXPECT_NEAR(arc.dat, 2.026f, 0.001f);
    // The sign is start minus destination: a target at +6 gives a negative vx.
    EXPECT_FLOAT_EQ(arc.vx, -6 / arc.dat);
}

TEST(BallisticArc, PeaksAtTheApexAndLandsOnTheDestination) {
    struct Case {
        Vector3 start, destination;
        float speed, mht;
    } cases[] = {
        {{0, 1.5f, 0}, {6, 0, 8}, 1, 1},
        {{-3, 0, 2}, {10, 4, -7}, 2.5f, 1},
        {{0, 2, 0}, {1, 2, 1}, 1, 1.5f},
    };
    const float dt = 1.0f / 60;
    for (const Case& c : cases) {
        BallisticArc arc;
        arc.speed = c.speed;
        arc.mht = c.mht;
        arc.PreCalculate(c.start, c.destination);
        float top = -1e9f;
        Vector3 p;
        int frames = 0;
        // The frame cap makes an arc that fails to stop end in a failed check instead of an
        // endless loop.
        while (!arc.isStop && frames < 10000) {
            p = arc.Move(c.start, dt);
            top = std::max(top, p.y);
            ++frames;
        }
        EXPECT_NEAR(top, 30, 0.05f);
        // The last step overshoots the destination by at most one frame of flight.
        float step = dt * c.speed;
        EXPECT_NEAR(frames * step, arc.dat, step + 1e-4f);
        Vector3 end = arc.PointAt(c.start);
        EXPECT_NEAR(end.x, c.destination.x, 0.5f);
        EXPECT_NEAR(end.z, c.destination.z, 0.5f);
        // Resting: further frames leave it where it stopped.
        Vector3 rest = arc.Move(c.start, dt);
        EXPECT_EQ(rest, end);
    }
}

TEST(BallisticArc, FollowsAStartThatMoves) {
    BallisticArc arc;
    arc.PreCalculate({0, 0, 0}, {4, 0, 0});
    Vector3 a = arc.Move({0, 0, 0}, 0.1f);
    // Turning t back makes the second move end at the same flight time, so the two points can
    // differ only through the start passed in.
    arc.t -= 0.1f;
    arc.isStop = false;
    Vector3 b = arc.Move({0, 0, 5}, 0.1f);
    EXPECT_FLOAT_EQ(b.z - a.z, 5);
}

TEST(BallisticArc, ApexBelowAnEndHasNoArcAndStaysFinite) {
    LogCapture log;
    BallisticArc arc;
    // With the apex at 1 and the start at 5 the rise would be negative, so no arc exists.
    arc.height = 1;
    arc.PreCalculate({0, 5, 0}, {3, 0, 3});
    EXPECT_TRUE(arc.isStop);
    Vector3 p = arc.Move({0, 5, 0}, 0.5f);
    EXPECT_EQ(p, Vector3(0, 5, 0));
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    BallisticArc still;
    // A zero time to the apex would be a division by zero; the position must still come out
    // finite.
    still.mht = 0;
    still.PreCalculate({0, 0, 0}, {1, 0, 1});
    EXPECT_TRUE(std::isfinite(still.Move({0, 0, 0}, 0.1f).x));
}

}  // namespace
}  // namespace vrpg
