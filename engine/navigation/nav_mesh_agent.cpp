/*
 * Walks an agent in a straight line over x/z and keeps its simulated position and its transform in
 * step. Enabling registers it with the NavigationWorld, and world_ then decides whether
 * SetDestination, Move and Warp do anything. Step does the frame's work: it takes in the
 * transform, picks a direction and speed, moves, then writes position and rotation back. While
 * updatePosition_ is off, position_ alone holds the agent's place.
 */
#include "engine/navigation/nav_mesh_agent.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/math/quaternion.h"
#include "engine/navigation/navigation_world.h"

namespace vrpg {
namespace {

// Height is dropped from distances and offsets, so a target above or below the agent adds nothing
// to the way left.
Vector3 Flat(Vector3 v) { return {v.x, 0, v.z}; }

}  // namespace

NavMeshAgent::~NavMeshAgent() {
    // The world keeps a plain pointer to each agent, which would dangle after this. Unregister
    // clears world_, so an agent already disabled is not removed twice.
    if (world_) world_->Unregister(*this);
}

void NavMeshAgent::OnEnable() {
    position_ = transform().position();
    gameObject().engine().Service<NavigationWorld>().Register(*this);
}

void NavMeshAgent::OnDisable() {
    if (world_) world_->Unregister(*this);
    // A switched-off agent leaves the mesh: it comes back without a path.
    hasPath_ = false;
    velocity_ = {};
    currentSpeed_ = 0;
}

void NavMeshAgent::SyncFromTransform() {
    if (updatePosition_) position_ = transform().position();
}

bool NavMeshAgent::SetDestination(Vector3 target) {
    if (!world_) return false;
    SyncFromTransform();
    // OnPlane takes its height from position_, so the sync above has to come first.
    destination_ = world_->KeepInside(OnPlane(target));
    hasPath_ = true;
    return true;
}

Vector3 NavMeshAgent::destination() const { return hasPath_ ? destination_ : nextPosition(); }

float NavMeshAgent::remainingDistance() const {
    if (!hasPath_) return 0;
    return Flat(destination_ - nextPosition()).magnitude();
}

void NavMeshAgent::ResetPath() {
    hasPath_ = false;
    velocity_ = {};
    currentSpeed_ = 0;
}

void NavMeshAgent::Move(Vector3 offset) {
    if (!world_) return;
    SyncFromTransform();
    position_ = world_->KeepInside(position_ + Flat(offset));
    if (updatePosition_) transform().SetPosition(position_);
}

bool NavMeshAgent::Warp(Vector3 position) {
    if (!world_) return false;
    // Unlike Move, this takes the height from the given point too, and it writes the transform
    // even while updatePosition_ is off.
    position_ = world_->KeepInside(position);
    transform().SetPosition(position_);
    ResetPath();
    return true;
}

void NavMeshAgent::SetUpdatePosition(bool on) {
    if (on == updatePosition_) return;
    if (on) {
        updatePosition_ = true;
        if (world_) transform().SetPosition(position_);
    } else {
        // Must run before the flag is cleared, because SyncFromTransform does nothing once it is
        // off.
        SyncFromTransform();
        updatePosition_ = false;
    }
}

Vector3 NavMeshAgent::nextPosition() const { return updatePosition_ ? transform().position() : position_; }

void NavMeshAgent::SetNextPosition(Vector3 position) {
    position_ = position;
    if (updatePosition_) transform().SetPosition(position);
}

void NavMeshAgent::SetVelocity(Vector3 v) {
    velocity_ = Flat(v);
    // Step speeds up from this value, but takes its direction from the destination again.
    currentSpeed_ = velocity_.magnitude();
}

void NavMeshAgent::Step(float dt) {
    SyncFromTransform();
    // Also keeps the division by dt further down away from zero.
    if (dt <= 0) return;
    float remaining = 0;
    Vector3 dir{};
    bool going = false;
    if (hasPath_ && !isStopped && speed > 0) {
        Vector3 to = Flat(destination_ - position_);
        remaining = to.magnitude();
        // The tiny lower bound protects the division by remaining when stoppingDistance is 0. On
        // arrival hasPath_ stays true.
        going = remaining > stoppingDistance && remaining > 1e-6f;
        if (going) dir = to / remaining;
    }
    if (!going) {
        velocity_ = {};
        currentSpeed_ = 0;
        return;
    }
    // A lowered speed takes hold at once; acceleration only limits the rise. With speed 3.5,
    // acceleration 7 and dt 0.1, an agent at rest gets to 0.7.
    currentSpeed_ = std::min(currentSpeed_, speed);
    currentSpeed_ = std::isinf(acceleration)
                        ? speed
                        : Mathf::MoveTowards(currentSpeed_, speed, std::max(0.0f, acceleration) * dt);
    float step = currentSpeed_ * dt;
    // Prevents overshoot: with 0.2 left and a step of 0.35 the agent lands exactly on the
    // destination's x and z, and its velocity is reported as 0.2 / dt.
    if (step >= remaining) {
        step = remaining;
        position_ = {destination_.x, position_.y, destination_.z};
    } else {
        position_ += dir * step;
    }
    velocity_ = dir * (step / dt);
    if (updatePosition_) transform().SetPosition(position_);
    if (updateRotation && angularSpeed > 0 && step > 0) {
        Transform& t = transform();
        t.SetRotation(
            Quaternion::RotateTowards(t.rotation(), Quaternion::LookRotation(dir), angularSpeed * dt));
    }
}

}  // namespace vrpg
