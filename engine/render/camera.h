#pragma once
// A camera as data. Camera::main() is the first enabled camera, in creation order, on an
// active object tagged "MainCamera"; null when there is none.
#include <vector>

#include "engine/core/component.h"

namespace vrpg {

class Engine;
class CameraList;

class Camera : public Component {
    VRPG_COMPONENT(Camera)
    ~Camera() override;

    float fieldOfView = 60;  // vertical, degrees
    float depth = 0;         // cameras draw in rising depth
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    bool orthographic = false;
    float orthographicSize = 5;

    static Camera* main();

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class CameraList;
    CameraList* list_ = nullptr;
};

// The engine's enabled cameras, in creation order.
class CameraList {
  public:
    explicit CameraList(Engine&) {}
    void Add(Camera& camera);
    void Remove(Camera& camera);
    Camera* FirstTagged(const char* tag) const;
    const std::vector<Camera*>& cameras() const { return cameras_; }

  private:
    std::vector<Camera*> cameras_;
};

}  // namespace vrpg
