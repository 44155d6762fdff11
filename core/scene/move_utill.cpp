/*
 * Moves and turns a character toward a target, one frame's share per call, so callers repeat the
 * calls every frame. The transform form sets the position directly, while the controller forms
 * pass the same step to CharacterController::Move. All of them move first and then turn, so the
 * turn is measured from the new position.
 */
#include "core/scene/move_utill.h"

#include "engine/core/engine.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"

namespace vrpg {

Quaternion MoveUtill::TurnToward(Quaternion current, Vector3 flatOffset, float maxDegrees) {
    // On top of the target there is no direction to face, so the rotation stays.
    if (flatOffset == Vector3::zero()) return current;
    return Quaternion::RotateTowards(current, Quaternion::LookRotation(flatOffset, Vector3::up()),
                                     maxDegrees);
}

void MoveUtill::RotateToDir(Transform& self, const Transform& target, float turnSpeed) {
    Vector3 offset = FlatOffset(self.position(), target.position());
    if (offset == Vector3::zero()) return;
    // turnSpeed is in degrees per second: 180 over a frame of 0.02 s allows 3.6 degrees.
    self.SetRotation(TurnToward(self.rotation(), offset, turnSpeed * Time::deltaTime()));
}

// Turns the whole way in one call, with no speed limit.
void MoveUtill::RotateToDirBust(Transform& self, const Transform& target) {
    Vector3 offset = FlatOffset(self.position(), target.position());
    if (offset == Vector3::zero()) return;
    self.SetRotation(Quaternion::LookRotation(offset, Vector3::up()));
}

float MoveUtill::MoveFrame02(Transform& self, const Transform& target, float moveSpeed, float turnSpeed) {
    Vector3 from = self.position();
    Vector3 aim = from + FlatOffset(from, target.position());
    // MoveTowards stops at the aim and never passes it. From 5 away at speed 4, a frame of 0.1 s
    // leaves 4.6, the value returned; on arrival it is 0.
    Vector3 to = Vector3::MoveTowards(from, aim, moveSpeed * Time::deltaTime());
    self.SetPosition(to);
    RotateToDir(self, target, turnSpeed);
    return Vector3::Distance(to, aim);
}

namespace {
// The controller forms: the step the transform form would take, as a motion.
Vector3 StepMotion(const Transform& self, const Transform& target, float moveSpeed, Vector3& aim) {
    // The aim goes back through the reference so that the caller can measure what is left.
    Vector3 from = self.position();
    aim = from + MoveUtill::FlatOffset(from, target.position());
    return Vector3::MoveTowards(from, aim, moveSpeed * Time::deltaTime()) - from;
}
}  // namespace

float MoveUtill::MoveFrame(CharacterController& self, const Transform& target, float moveSpeed,
                           float turnSpeed) {
    Vector3 aim;
    Vector3 motion = StepMotion(self.transform(), target, moveSpeed, aim);
    // Taken before Move changes the position. The returned distance is measured from this
    // requested spot, not from where the controller ends up.
    Vector3 wanted = self.transform().position() + motion;
    self.Move(motion);
    RotateToDir(self.transform(), target, turnSpeed);
    return Vector3::Distance(wanted, aim);
}

void MoveUtill::MoveFrame02(CharacterController& self, const Transform& target, float moveSpeed,
                            float turnSpeed) {
    Vector3 aim;
    Vector3 motion = StepMotion(self.transform(), target, moveSpeed, aim);
    // Gravity joins the step in a single Move; this form reports no distance.
    self.Move(motion + Physics::gravity);
    RotateToDir(self.transform(), target, turnSpeed);
}

}  // namespace vrpg
