#pragma once
// Position, rotation and scale of an object, relative to its parent; ordered children.
//
// The world pose (position, rotation, lossy scale) is kept and recomputed once after a
// change: a change to the local pose or the parent marks the object and everything below it
// out of date, and the next world read brings it (and its parents) up to date, with the same
// arithmetic as walking up the parents. `worldVersion()` moves on whenever the world pose
// may have changed, so a reader (physics) can keep what it derived from it until then.
#include <array>
#include <bit>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/math/vector.h"

namespace vrpg {

class GameObject;

class Transform {
  public:
    explicit Transform(GameObject& owner) : object_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *object_; }

    // Setting a value bit for bit the same as before changes nothing.
    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p) { Set(localPosition_, p); }
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion r) { Set(localRotation_, r); }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) { Set(localScale_, s); }

    Vector3 position() const {
        if (!parent_) return localPosition_;
        if (dirty_) Refresh();
        return worldPosition_;
    }
    void SetPosition(Vector3 world);
    Quaternion rotation() const {
        if (!parent_) return localRotation_;
        if (dirty_) Refresh();
        return worldRotation_;
    }
    void SetRotation(Quaternion world);
    void SetPositionAndRotation(Vector3 p, Quaternion r) {
        SetPosition(p);
        SetRotation(r);
    }
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 e) { SetLocalRotation(Quaternion::Euler(e)); }
    Vector3 lossyScale() const {
        if (!parent_) return localScale_;
        if (dirty_) Refresh();
        return worldScale_;
    }

    // Moves on (never back) whenever this object's world pose may have changed since the
    // value was last read.
    uint32_t worldVersion() const {
        if (dirty_) Refresh();
        return version_;
    }

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    void SetForward(Vector3 dir) { SetRotation(Quaternion::LookRotation(dir)); }

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
    Vector3 InverseTransformDirection(Vector3 world) const { return Quaternion::Inverse(rotation()) * world; }

    // Moves in world space, or along the object's own axes when `self` is set.
    void Translate(Vector3 delta, bool self = true);
    // Rotates by Euler degrees about the object's own axes, or the world's.
    void Rotate(Vector3 eulerDegrees, bool self = true);
    void RotateAround(Vector3 point, Vector3 axis, float degrees);
    void LookAt(Vector3 target, Vector3 up = Vector3::up());
    void LookAt(const Transform& target, Vector3 up = Vector3::up()) { LookAt(target.position(), up); }

    Transform* parent() const { return parent_; }
    Transform& root();
    // Keeps the world pose by default, like re-parenting in the editor.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    // Direct child by name, or a path "a/b/c" of names; inactive children included.
    Transform* Find(std::string_view nameOrPath) const;
    bool IsChildOf(const Transform& other) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

  private:
    friend class GameObject;
    friend class Engine;
    void RemoveChild(Transform* child);
    // Bit for bit, so a changed zero sign still counts as a change. Once marked, a change has
    // nothing more to tell, so a moving object (marked until someone reads its world pose)
    // only stores.
    template <class T>
    void Set(T& field, const T& value) {
        if (dirty_) {
            field = value;
            return;
        }
        if (SameBits(field, value)) return;
        field = value;
        MarkChanged();
    }
    // Compares as words rather than through memory, so the value being set can stay in
    // registers on the way to its store.
    template <class T>
    static bool SameBits(const T& a, const T& b) {
        static_assert(sizeof(T) % sizeof(uint32_t) == 0);
        using Words = std::array<uint32_t, sizeof(T) / sizeof(uint32_t)>;
        return std::bit_cast<Words>(a) == std::bit_cast<Words>(b);
    }
    // Marks this object and its subtree out of date. A stale object's subtree is stale too,
    // so the walk stops where it meets one.
    void MarkChanged();
    // Brings the parents, then this object, up to date.
    void Refresh() const;

    // What a frame reads of a moving object first, next to its object's flags.
    GameObject* object_;
    Transform* parent_ = nullptr;
    Vector3 localPosition_{};
    mutable bool dirty_ = true;
    bool watched_ = false;  // its object's watcher hears when it goes out of date
    uint32_t version_ = 0;
    Quaternion localRotation_{};
    Vector3 localScale_{1, 1, 1};
    mutable Vector3 worldPosition_{};
    mutable Quaternion worldRotation_{};
    mutable Vector3 worldScale_{1, 1, 1};
    std::vector<Transform*> children_;
};

}  // namespace vrpg
