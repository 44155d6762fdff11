#pragma once
// Ray casts against the running engine's colliders, as game code writes them:
//
//   if (auto hit = Physics::Raycast(eye, target - eye, 100, LayerMask::GetMask("Except")))
//       if (!hit->gameObject->CompareTag("Door")) ...
#include <optional>

#include "engine/math/mathf.h"
#include "engine/math/vector.h"
#include "engine/physics/layers.h"

namespace vrpg {

class Collider;
class GameObject;
class Transform;

struct RaycastHit {
    Collider* collider = nullptr;
    GameObject* gameObject = nullptr;  // the collider's object
    Transform* transform = nullptr;    // its transform
    Vector3 point;
    Vector3 normal;
    float distance = 0;
};

// Whether trigger colliders stop a ray.
enum class QueryTriggers { Hit, Ignore };

namespace Physics {
inline constexpr int AllLayers = ~0;
inline constexpr int DefaultRaycastLayers = ~Layers::Bit(2);  // all but "Ignore Raycast"
// The world's gravity, as the project settings give it.
inline constexpr Vector3 gravity{0, -9.81f, 0};

// The nearest collider on a layer of `layerMask` that the ray enters within maxDistance.
// The direction need not be unit length; a zero direction hits nothing.
std::optional<RaycastHit> Raycast(Vector3 origin, Vector3 direction, float maxDistance = Mathf::Infinity,
                                  int layerMask = DefaultRaycastLayers,
                                  QueryTriggers triggers = QueryTriggers::Hit);
}  // namespace Physics

}  // namespace vrpg
