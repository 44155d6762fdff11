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
#include <string>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/method_table.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace vrpg {

class Transform;
class Collider;
class Engine;

#define VRPG_COMPONENT(Type)                                                       \
  public:                                                                          \
    const ::vrpg::MethodTable& methods() const override {                          \
        static const ::vrpg::MethodTable table = ::vrpg::MethodTable::For<Type>(); \
        return table;                                                              \
    }                                                                              \
    const char* typeName() const override { return #Type; }                        \
                                                                                   \
  public:

class Component : public Object {
  public:
    Component() = default;
    ~Component() override = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    virtual const MethodTable& methods() const;
    virtual const char* typeName() const { return "Component"; }
    // Components with a lower order are created, enabled and started first.
    virtual int executionOrder() const { return 0; }

    GameObject& gameObject() const { return *object_; }
    Transform& transform() const { return object_->transform(); }
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view t) const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    // Enabled, object active in hierarchy and not being destroyed.
    bool isActiveAndEnabled() const;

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
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnApplicationPause(bool) {}
    virtual void OnApplicationQuit() {}

  private:
    friend class Engine;
    friend class GameObject;
    void ExpireComponent() { Expire(); }

    GameObject* object_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool destroyPending_ = false;
    bool inStartQueue_ = false;
    bool ended_ = false;  // its last OnDestroy ran: destroy callbacks never run twice
};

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
