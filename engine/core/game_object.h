#pragma once
// Scene objects: a name, a tag, a layer, an active flag, a transform and components.
#include <bit>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/block_pool.h"
#include "engine/core/method_table.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace vrpg {

class Component;
class Engine;
struct InvokeEntry;
struct RoutineState;

// `c` as a T, or null; a typed lookup that remembers, per class, what a cast found.
template <class T>
T* ComponentCast(Component& c);

// Whether an object counts as there for the frame, in one half word so the frame tests it
// with one compare.
struct ObjectFlags {
    bool activeInHierarchy = true;
    bool destroyPending = false;

    constexpr uint16_t word() const { return std::bit_cast<uint16_t>(*this); }
    // Active in the hierarchy and not being destroyed.
    constexpr bool Live() const { return word() == ObjectFlags{true, false}.word(); }
};
static_assert(sizeof(ObjectFlags) == sizeof(uint16_t));

// Starts on a cache line, so its flags and its transform's local pose share the first one.
class alignas(64) GameObject : public Object {
  public:
    VRPG_POOLED(GameObject)
    GameObject(Engine& engine, std::string name, unsigned id);
    ~GameObject() override;
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string t);
    bool CompareTag(std::string_view t) const { return tag_ == t; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return flags_.activeInHierarchy; }
    // Enable and disable callbacks run inside this call.
    void SetActive(bool on);
    bool destroyPending() const { return flags_.destroyPending; }
    unsigned id() const { return id_; }
    // Set by the engine's object watcher on the objects it keeps something of (0: none); it
    // hears of their moves and state changes while set.
    uint32_t watchTag() const { return watchTag_; }
    void SetWatchTag(uint32_t tag) {
        watchTag_ = tag;
        transform_.watched_ = tag != 0;
    }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        Attach(std::move(c));
        return ref;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = ComponentCast<T>(*c); t && !IsGone(*c)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = ComponentCast<T>(*c); t && !IsGone(*c)) out.push_back(t);
        return out;
    }
    // Depth first from this object; inactive objects are skipped unless asked for.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !flags_.activeInHierarchy) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (Transform* child : transform_.children())
            if (auto* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const GameObject* o = this; o;
             o = o->transform_.parent() ? &o->transform_.parent()->gameObject() : nullptr)
            if (includeInactive || o->flags_.activeInHierarchy)
                if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Calls the named method on every component of this object that has it; returns how many.
    int SendMessage(std::string_view method, const MethodArg& arg = {});

    Engine& engine() const { return *engine_; }

  private:
    friend class Engine;
    friend class Transform;
    friend class Component;
    void Attach(std::unique_ptr<Component> c);
    static bool IsGone(const Component& c);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !flags_.activeInHierarchy) return;
        for (auto* t : GetComponents<T>()) out.push_back(t);
        for (Transform* child : transform_.children())
            child->gameObject().CollectInChildren<T>(out, includeInactive);
    }
    void ExpireObject() { Expire(); }

    // What the frame reads for every object (its flags, its transform's local pose) comes
    // first, on one cache line.
    ObjectFlags flags_;
    bool activeSelf_ = true;
    bool freed_ = false;
    bool persistent_ = false;
    bool inDestroyBatch_ = false;
    Transform transform_;
    Engine* engine_;
    std::string name_;
    std::string tag_ = "Untagged";
    unsigned id_;
    int scene_ = 0;
    int objectSlot_ = -1;  // in the engine's object list
    int tagSlot_ = -1;     // in the engine's list for its tag
    uint32_t watchTag_ = 0;
    // Its components' timed calls and routines, so stopping its work touches only them;
    // routines in the order they were started.
    std::vector<InvokeEntry*> timedCalls_;
    std::vector<RoutineState*> routines_;
    std::vector<std::unique_ptr<Component>> components_;

  public:
    // Declared last, so it stays off the line the frame reads (members lie in declaration order).
    int layer = 0;
};

}  // namespace vrpg
