#pragma once
// A navigation agent walking a flat plane at its own height, on straight paths.
//
// Each frame, after every component's Update, an enabled agent on an active object heads
// for its destination at `speed` (reaching it from rest at `acceleration`, infinite by
// default) and stops once it is within `stoppingDistance`; braking is instant. It turns
// toward the way it moves at `angularSpeed` degrees per second while `updateRotation` is
// set. Obstacles and other agents are not avoided: paths are straight lines on the plane.
// The agent keeps its own simulated position; with `updatePosition` set the transform
// follows it and moves of the transform by code count as moves of the agent.
#include "engine/core/component.h"
#include "engine/math/mathf.h"
#include "engine/math/vector.h"

namespace vrpg {

class NavigationWorld;

class NavMeshAgent : public Component {
    VRPG_COMPONENT(NavMeshAgent)
    ~NavMeshAgent() override;

    float speed = 3.5f;
    float angularSpeed = 120;  // degrees per second
    float acceleration = Mathf::Infinity;
    float stoppingDistance = 0;
    float radius = 0.5f;  // kept for the scene's sake; agents do not avoid each other
    float height = 2;
    bool isStopped = false;  // halts the agent on its path; the path is kept
    bool updateRotation = true;

    // Plans a straight path on the agent's plane. False (and nothing changes) while the
    // agent is disabled or its object inactive.
    bool SetDestination(Vector3 target);
    // The destination on the agent's plane; the agent's own position when it has no path.
    Vector3 destination() const;
    bool hasPath() const { return hasPath_; }
    bool pathPending() const { return false; }  // paths are ready at once
    // Distance left along the path, valid right after SetDestination; 0 without a path.
    float remainingDistance() const;
    // The next corner of the path: the destination itself on a straight path.
    Vector3 steeringTarget() const { return destination(); }
    void ResetPath();
    void Stop() { isStopped = true; }
    void Resume() { isStopped = false; }

    // Moves by an offset on the plane at once, path or not, stopped or not.
    void Move(Vector3 offset);
    // Places the agent (and its transform) at a point and drops its path.
    bool Warp(Vector3 position);
    bool isOnNavMesh() const { return isActiveAndEnabled(); }

    bool updatePosition() const { return updatePosition_; }
    // Switching it back on moves the transform to where the agent has got to.
    void SetUpdatePosition(bool on);
    Vector3 nextPosition() const;
    void SetNextPosition(Vector3 position);
    Vector3 velocity() const { return velocity_; }
    void SetVelocity(Vector3 v);

    void OnEnable() override;
    void OnDisable() override;

    // One frame of movement; the navigation service calls it.
    void Step(float dt);

  private:
    friend class NavigationWorld;
    Vector3 OnPlane(Vector3 p) const { return {p.x, position_.y, p.z}; }
    void SyncFromTransform();

    NavigationWorld* world_ = nullptr;
    int index_ = -1;
    Vector3 position_{};
    Vector3 destination_{};
    Vector3 velocity_{};
    float currentSpeed_ = 0;
    bool hasPath_ = false;
    bool updatePosition_ = true;
};

}  // namespace vrpg
