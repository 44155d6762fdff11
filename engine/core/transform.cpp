/*
 * Keeps a tree of local poses and derives world poses from it on demand. Setters for world values
 * convert them into the parent's space and store local ones, so the local pose is the source and
 * the cached world pose can be rebuilt at any time. A change marks the subtree stale, and a later
 * read refreshes upwards through the parents. Re-parenting also reports to the engine, once the
 * links and pose are final.
 */
#include "engine/core/transform.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace vrpg {

void Transform::MarkChanged() {
    if (dirty_) return;
    dirty_ = true;
    // Counted only on the step from fresh to stale. worldVersion() refreshes before it returns, so
    // the next change after a read is counted again.
    ++version_;
    if (watched_) object_->engine().NoteWatchedMoved(*object_);
    for (Transform* c : children_) c->MarkChanged();
}

void Transform::Refresh() const {
    // The same arithmetic as walking up the parents on every read, so cached and walked
    // poses agree to the bit.
    if (parent_) {
        // A root's rotation() and lossyScale() return local values without clearing its flag. Were
        // a root left stale under a fresh child, its next change would only be stored and the
        // child never marked.
        if (parent_->dirty_) parent_->Refresh();
        worldPosition_ = parent_->TransformPoint(localPosition_);
        worldRotation_ = parent_->rotation() * localRotation_;
        worldScale_ = Vector3::Scale(parent_->lossyScale(), localScale_);
    } else {
        worldPosition_ = localPosition_;
        worldRotation_ = localRotation_;
        worldScale_ = localScale_;
    }
    dirty_ = false;
}

void Transform::SetPosition(Vector3 world) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world);
}

void Transform::SetRotation(Quaternion world) {
    SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * world : world);
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    Vector3 p = localRotation_ * Vector3::Scale(localScale_, local) + localPosition_;
    return parent_ ? parent_->TransformPoint(p) : p;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Vector3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
    p = Quaternion::Inverse(localRotation_) * (p - localPosition_);
    // An axis scaled to zero cannot be undone, so it gives 0 instead of dividing by zero.
    auto safe = [](float v, float s) { return s == 0 ? 0.0f : v / s; };
    return {safe(p.x, localScale_.x), safe(p.y, localScale_.y), safe(p.z, localScale_.z)};
}

void Transform::Translate(Vector3 delta, bool self) {
    SetPosition(position() + (self ? rotation() * delta : delta));
}

void Transform::Rotate(Vector3 eulerDegrees, bool self) {
    Quaternion q = Quaternion::Euler(eulerDegrees);
    if (self)
        SetLocalRotation(localRotation_ * q);
    else
        SetRotation(q * rotation());
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees) {
    Quaternion q = Quaternion::AngleAxis(degrees, axis);
    SetPosition(point + q * (position() - point));
    SetRotation(q * rotation());
}

void Transform::LookAt(Vector3 target, Vector3 up) {
    Vector3 dir = target - position();
    // Closer than about a millionth of a unit there is no usable direction, so the rotation stays.
    if (dir.sqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(dir, up));
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_ || parent == this) return;
    for (Transform* p = parent; p; p = p->parent_)
        if (p == this) return;  // would make a cycle
    // Read before the links change, as the old world pose and active state cannot be worked out
    // afterwards.
    Vector3 wp = position();
    Quaternion wr = rotation();
    Vector3 ws = lossyScale();
    bool wasActive = object_->activeInHierarchy();
    if (parent_) parent_->RemoveChild(this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    MarkChanged();
    if (worldPositionStays) {
        SetPosition(wp);
        SetRotation(wr);
        Vector3 ps = parent_ ? parent_->lossyScale() : Vector3::one();
        auto safe = [](float v, float s) { return s == 0 ? v : v / s; };
        // Per axis: a world scale of 6 under a parent scale of 3 becomes a local 2. Under a parent
        // scale of 0 the world value itself is stored.
        SetLocalScale({safe(ws.x, ps.x), safe(ws.y, ps.y), safe(ws.z, ps.z)});
    }
    object_->engine().OnReparented(*object_);
    object_->engine().OnActiveChanged(*object_, wasActive);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[index];
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : at->children_)
            if (c->object_->name() == part) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        at = next;
        // For "a/b" the first pass matches "a" and leaves "b", searched among the children of "a".
        // With equal names the first sibling wins, with no backtracking if the rest of the path
        // fails there.
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    // Still at the start means the path was empty, which finds nothing.
    return at == this ? nullptr : const_cast<Transform*>(at);
}

bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    s.erase(std::find(s.begin(), s.end(), this));
    // Clamped after the erase, so the index counts places among the other siblings. With three
    // children the last place is 2; SetAsLastSibling passes 3 and lands there too.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

void Transform::RemoveChild(Transform* child) {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it != children_.end()) children_.erase(it);
}

}  // namespace vrpg
