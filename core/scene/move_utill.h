#pragma once
// Flat-ground steering shared by everything that walks or turns a character by hand:
// turn toward a target and step toward it on the horizontal plane, one frame at a time.
// Plain value arithmetic: called every frame for every walking character.
#include "engine/core/transform.h"

namespace vrpg {

class CharacterController;

class MoveUtill {
  public:
    // Turns toward the target's horizontal direction by at most turnSpeed degrees per second.
    static void RotateToDir(Transform& self, const Transform& target, float turnSpeed);
    // Faces the target's horizontal direction at once.
    static void RotateToDirBust(Transform& self, const Transform& target);
    // Steps toward the target's horizontal position at the mover's own height, then turns;
    // returns the distance still to go (0 on arrival).
    static float MoveFrame02(Transform& self, const Transform& target, float moveSpeed, float turnSpeed);
    // The same step taken by a character controller (so solids stop and slide it), then the
    // turn; returns the distance still to go from where the step aimed to end.
    static float MoveFrame(CharacterController& self, const Transform& target, float moveSpeed,
                           float turnSpeed);
    // The controller step plus the world's gravity vector, added whole once per call (not
    // scaled by the frame time), then the turn.
    static void MoveFrame02(CharacterController& self, const Transform& target, float moveSpeed,
                            float turnSpeed);

    // The same steering on plain positions, for callers that move something other than a
    // transform (a character controller, a navigation agent).
    static Vector3 FlatOffset(Vector3 from, Vector3 to) { return {to.x - from.x, 0, to.z - from.z}; }
    static Quaternion TurnToward(Quaternion current, Vector3 flatOffset, float maxDegrees);
};

}  // namespace vrpg
