/*
 * Solves a throw from its apex height and the time to reach it, then gives the place at the
 * elapsed time. PreCalculate leaves that time alone, so solving again in mid-flight goes on from
 * the same moment.
 */
#include "skills/projectiles/ballistic_arc.h"

#include <cmath>

#include "engine/core/log.h"

namespace vrpg {

void BallisticArc::PreCalculate(Vector3 start, Vector3 destination) {
    dh = destination.y - start.y;
    mh = height - start.y;
    // With `height` 5, `mht` 0.5 and both ends at 1, mh is 4, g 32 and vy 16, so dat is 1: half of
    // it up, half down.
    g = 2 * mh / (mht * mht);
    vy = std::sqrt(2 * g * mh);
    float a = -2 * vy;
    dat = (std::sqrt(a * a - 4 * g * (2 * dh)) + 2 * vy) / (2 * g);
    vx = (start.x - destination.x) / dat;
    vz = (start.z - destination.z) / dat;
    if (!(mh > 0) || !(height > destination.y) || !std::isfinite(dat) || !(dat > 0) || !std::isfinite(vx) ||
        !std::isfinite(vz)) {
        Log::Warning("Ballistic arc has no solution (apex not above both ends); the object stays put");
        // With zero speeds and gravity PointAt returns the start, whatever the elapsed time is.
        vx = vy = vz = g = 0;
        dat = 0;
        isStop = true;
    }
}

Vector3 BallisticArc::Move(Vector3 start, float deltaTime) {
    if (!isStop) {
        t += deltaTime * speed;
        if (t > dat) isStop = true;
    }
    return PointAt(start);
}

Vector3 BallisticArc::PointAt(Vector3 start) const {
    return {start.x - vx * t, start.y + vy * t - 0.5f * g * t * t, start.z - vz * t};
}

}  // namespace vrpg
