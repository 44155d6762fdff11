#pragma once
// The one lob computation every lobbed object flies: from a start point up to an apex at a
// fixed world height and down to the destination's height. Arc time advances by frame time
// x speed; the apex is reached at arc time `mht`.
#include "engine/math/vector.h"

namespace vrpg {

struct BallisticArc {
    float speed = 1;    // time scale of the arc; 0 freezes it
    float height = 30;  // world height of the apex
    float mht = 1;      // arc time from launch to the apex
    float vx = 0, vy = 0, vz = 0;
    float g = 0;
    float dat = 0;  // flight time: arc time at which the arc is back at the destination's height
    float mh = 0;   // apex height above the start
    float dh = 0;   // destination height minus start height
    float t = 0;    // arc time flown so far
    bool isStop = false;

    // Solves the arc from the start to the destination. An apex not above both ends (or a
    // zero apex time) has no arc: it is logged and the object stays at the start.
    void PreCalculate(Vector3 start, Vector3 destination);
    // One frame: advances the arc time (until it passes the flight time) and returns the
    // point on the arc, measured from the start as it is now.
    Vector3 Move(Vector3 start, float deltaTime);
    // The point at the current arc time without advancing it.
    Vector3 PointAt(Vector3 start) const;
};

}  // namespace vrpg
