/*
 * Gives a component its identity, its by-name calls and its access to the engine. Routines, timed
 * calls and enable changes are passed on to the engine of the object it sits on, which keeps their
 * state, so object_ must be set before any of them is used. Names are resolved through the class's
 * method table.
 */
#include "engine/core/component.h"

#include <mutex>
#include <typeindex>
#include <unordered_map>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace vrpg {

// Ids are dense from 0 because the map's size is read before the insert: the third class asked for
// gets 2, and asking again returns the stored 2. ComponentCast relies on this to index a vector by
// id.
uint32_t ComponentClassId(const std::type_info& type) {
    static std::mutex lock;
    static std::unordered_map<std::type_index, uint32_t> ids;
    std::lock_guard<std::mutex> hold(lock);
    return ids.emplace(std::type_index(type), static_cast<uint32_t>(ids.size())).first->second;
}

const ComponentClass& Component::componentClass() const {
    static const ComponentClass k{&typeid(Component), ComponentClassId(typeid(Component)), kCallsEverything};
    return k;
}

const MethodTable& Component::methods() const {
    static const MethodTable empty;
    return empty;
}

void Component::Update() {}
void Component::LateUpdate() {}

const std::string& Component::name() const { return object_->name(); }
const std::string& Component::tag() const { return object_->tag(); }
bool Component::CompareTag(std::string_view t) const { return object_->CompareTag(t); }

void Component::SetEnabled(bool on) {
    if (flags_.enabled == on) return;
    // Set before the engine is told, so OnEnable and OnDisable already see the new state.
    flags_.enabled = on;
    object_->engine().OnEnabledChanged(*this, on);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return object_->engine().StartRoutine(*this, std::move(routine));
}

RoutineHandle Component::StartRoutine(std::string_view methodName, MethodArg arg) {
    const MethodTable::Entry* e = methods().Find(methodName);
    // A plain method counts as missing here; only CallMethod takes both kinds.
    if (!e || !e->routine) {
        Log::Error(std::string(typeName()) + " has no routine named " + std::string(methodName));
        return {};
    }
    // The name goes along because stopping by name compares it.
    return object_->engine().StartRoutine(*this, e->routine(*this, arg), std::string(methodName));
}

void Component::StopRoutine(RoutineHandle handle) { object_->engine().StopRoutine(handle); }
void Component::StopRoutine(std::string_view methodName) {
    object_->engine().StopRoutines(*this, methodName);
}
void Component::StopAllRoutines() { object_->engine().StopAllRoutines(*this); }

void Component::Invoke(std::string_view methodName, float delay) {
    // Only a rate above 0 is queued again, so -1 means one call.
    object_->engine().Invoke(*this, methodName, delay, -1);
}
// With the clock at 10, delay 2 and rate 0.5, calls fall due at 12, 12.5, 13; a rate of 0 calls
// once.
void Component::InvokeRepeating(std::string_view methodName, float delay, float rate) {
    object_->engine().Invoke(*this, methodName, delay, rate);
}
// An empty name matches every timed call of this component, not those of its neighbours on the
// object.
void Component::CancelInvoke() { object_->engine().CancelInvoke(*this, {}); }
void Component::CancelInvoke(std::string_view methodName) {
    object_->engine().CancelInvoke(*this, methodName);
}
bool Component::IsInvoking() const { return object_->engine().IsInvoking(*this, {}); }
bool Component::IsInvoking(std::string_view methodName) const {
    return object_->engine().IsInvoking(*this, methodName);
}

bool Component::CallMethod(std::string_view methodName, const MethodArg& arg) {
    const MethodTable::Entry* e = methods().Find(methodName);
    if (!e) return false;
    if (e->call) {
        e->call(*this, arg);
    } else if (e->routine) {
        object_->engine().StartRoutine(*this, e->routine(*this, arg), std::string(methodName));
    }
    // True means the name was found; the engine may still have refused the routine on an inactive
    // object.
    return true;
}

}  // namespace vrpg
