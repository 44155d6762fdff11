/*
 * Keeps enabled cameras in the engine's CameraList, sorted by object id, so Camera::main can take
 * the first tagged one. The list does not own its cameras; list_ records membership, which makes
 * repeated Add or Remove calls harmless and lets the destructor withdraw a camera still listed.
 */
#include "engine/render/camera.h"

#include <algorithm>

#include "engine/core/engine.h"

namespace vrpg {

Camera::~Camera() {
    if (list_) list_->Remove(*this);
}

void Camera::OnEnable() { gameObject().engine().Service<CameraList>().Add(*this); }

void Camera::OnDisable() {
    if (list_) list_->Remove(*this);
}

Camera* Camera::main() {
    Engine* engine = Engine::Current();
    if (!engine) return nullptr;
    auto* list = engine->FindService<CameraList>();
    return list ? list->FirstTagged("MainCamera") : nullptr;
}

void CameraList::Add(Camera& camera) {
    if (camera.list_) return;
    camera.list_ = this;
    unsigned id = camera.gameObject().id();
    // Inserts before the first larger id: 5 goes into 2, 9 as 2, 5, 9.
    auto at =
        std::find_if(cameras_.begin(), cameras_.end(), [id](Camera* c) { return c->gameObject().id() > id; });
    cameras_.insert(at, &camera);
}

void CameraList::Remove(Camera& camera) {
    if (camera.list_ != this) return;
    camera.list_ = nullptr;
    std::erase(cameras_, &camera);
}

Camera* CameraList::FirstTagged(const char* tag) const {
    for (Camera* c : cameras_)
        if (c->CompareTag(tag) && !c->gameObject().destroyPending()) return c;
    return nullptr;
}

}  // namespace vrpg
