#pragma once
// Behaviour components: the engine calls their callbacks on scene objects.
//
//   class Door : public Component {
//       VRPG_COMPONENT(Door)
//       static void RegisterMethods(MethodTable& t) { t.Add("Open", &Door::Open); }
//       void Update() override;
//       void Open();
//   };
//
// A class that adds methods to an inherited table calls Base::RegisterMethods(t) first.
#include <bit>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/block_pool.h"
#include "engine/core/game_object.h"
#include "engine/core/method_table.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace vrpg {

class Transform;
class Collider;
class Engine;

#define VRPG_COMPONENT(Type)                                                                           \
  public:                                                                                              \
    const ::vrpg::MethodTable& methods() const override {                                              \
        static const ::vrpg::MethodTable table = ::vrpg::MethodTable::For<Type>();                     \
        return table;                                                                                  \
    }                                                                                                  \
    const char* typeName() const override { return #Type; }                                            \
    const ::vrpg::ComponentClass& componentClass() const override {                                    \
        static const ::vrpg::ComponentClass k =                                                        \
            ::vrpg::ComponentClass::For<Type>(&Type::Update, &Type::LateUpdate, &Type::OnTriggerStay); \
        return k;                                                                                      \
    }                                                                                                  \
    VRPG_POOLED(Type)                                                                                  \
                                                                                                       \
  public:

// Which frame callbacks a class overrides, so the frame walks only the components that have
// them. A class without its own VRPG_COMPONENT is taken to override every callback.
enum ComponentCallbacks : unsigned {
    kCallsUpdate = 1u << 0,
    kCallsLateUpdate = 1u << 1,
    kCallsTriggerStay = 1u << 2,
    kCallsEverything = ~0u,
};

// What decides whether a component's callbacks run, in one word so the frame tests it with
// one compare. Started implies awoken: a component starts only once awake, and never sleeps
// again.
struct ComponentFlags {
    bool enabled = true;
    bool awoken = false;
    bool started = false;
    bool destroyPending = false;

    constexpr uint32_t word() const { return std::bit_cast<uint32_t>(*this); }
    // Its frame callbacks run (the object's part is asked separately).
    constexpr bool Runs() const { return word() == ComponentFlags{true, true, true, false}.word(); }
    // Enabled and not being destroyed.
    constexpr bool Live() const {
        return (word() & ComponentFlags{true, false, false, true}.word()) ==
               ComponentFlags{true, false, false, false}.word();
    }
};
static_assert(sizeof(ComponentFlags) == sizeof(uint32_t));

// A small number per component class, for the typed lookup's memory.
uint32_t ComponentClassId(const std::type_info& type);

struct ComponentClass {
    const std::type_info* type;
    uint32_t id;
    unsigned callbacks;
    // Takes the class's callbacks as named from inside it: a member found in Component itself
    // means no class on the way down declares it.
    template <class T, class U, class L, class S>
    static ComponentClass For(void (U::*)(), void (L::*)(), void (S::*)(Collider&)) {
        unsigned callbacks = 0;
        if (!std::is_same_v<U, Component>) callbacks |= kCallsUpdate;
        if (!std::is_same_v<L, Component>) callbacks |= kCallsLateUpdate;
        if (!std::is_same_v<S, Component>) callbacks |= kCallsTriggerStay;
        return {&typeid(T), ComponentClassId(typeid(T)), callbacks};
    }
};

class Component : public Object {
  public:
    Component() = default;
    ~Component() override = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    virtual const MethodTable& methods() const;
    virtual const char* typeName() const { return "Component"; }
    virtual const ComponentClass& componentClass() const;
    // Components with a lower order are created, enabled and started first.
    virtual int executionOrder() const { return 0; }

    GameObject& gameObject() const { return *object_; }
    Transform& transform() const { return object_->transform(); }
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view t) const;

    bool enabled() const { return flags_.enabled; }
    void SetEnabled(bool on);
    // Enabled, object active in hierarchy and not being destroyed. Asked every frame by
    // animation and physics for thousands of components, so it reads two words.
    bool isActiveAndEnabled() const { return flags_.Live() && object_->flags_.Live(); }

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    // Routines.
    RoutineHandle StartRoutine(Routine routine);
    RoutineHandle StartRoutine(std::string_view methodName, MethodArg arg = {});
    void StopRoutine(RoutineHandle handle);
    void StopRoutine(std::string_view methodName);
    void StopAllRoutines();

    // Timed calls by method name.
    void Invoke(std::string_view methodName, float delay);
    void InvokeRepeating(std::string_view methodName, float delay, float rate);
    void CancelInvoke();
    void CancelInvoke(std::string_view methodName);
    bool IsInvoking() const;
    bool IsInvoking(std::string_view methodName) const;

    // Calls a registered method of this component by name; false when it has none.
    bool CallMethod(std::string_view methodName, const MethodArg& arg = {});

    // Callbacks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    // Out of line, so that the frame's calls are not guessed to land on these empty ones.
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnApplicationPause(bool) {}
    virtual void OnApplicationQuit() {}

  private:
    friend class Engine;
    friend class GameObject;
    template <class T>
    friend T* ComponentCast(Component& c);
    void ExpireComponent() { Expire(); }

    // What the frame reads of every component comes first, on the line its address starts.
    GameObject* object_ = nullptr;
    ComponentFlags flags_;
    uint32_t classId_ = 0;
    unsigned callbacks_ = kCallsEverything;
    int slot_ = -1, updateSlot_ = -1, lateUpdateSlot_ = -1;  // in the engine's lists
    bool inStartQueue_ = false;
    bool ended_ = false;  // its last OnDestroy ran: destroy callbacks never run twice
};

namespace detail {
// Per looked-up type T, by component class: 0 not asked yet, 1 not a T, 2 a T. The engine
// runs on one thread.
template <class T>
inline std::vector<uint8_t> castMemory;
}  // namespace detail

template <class T>
T* ComponentCast(Component& c) {
    if constexpr (std::is_same_v<T, Component>) {
        return &c;
    } else {
        auto& memory = detail::castMemory<T>;
        if (c.classId_ >= memory.size()) memory.resize(c.classId_ + 1, 0);
        uint8_t& known = memory[c.classId_];
        if (known == 0) known = dynamic_cast<T*>(&c) ? 2 : 1;
        if (known == 1) return nullptr;
        if constexpr (std::is_base_of_v<Component, T>)
            return static_cast<T*>(&c);
        else
            return dynamic_cast<T*>(&c);
    }
}

template <class T>
T* Component::GetComponent() const {
    return object_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return object_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return object_->GetComponentInParent<T>(includeInactive);
}
}  // namespace vrpg
