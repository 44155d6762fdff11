#include "engine/core/game_object.h"

#include "engine/core/component.h"
#include "engine/core/engine.h"

namespace vrpg {

GameObject::GameObject(Engine& engine, std::string name, unsigned id)
    : transform_(*this), engine_(&engine), name_(std::move(name)), id_(id) {}

GameObject::~GameObject() = default;

void GameObject::SetTag(std::string t) {
    if (t == tag_) return;
    std::string old = std::move(tag_);
    tag_ = std::move(t);
    engine_->OnTagChanged(*this, old);
}

void GameObject::SetActive(bool on) {
    if (activeSelf_ == on) return;
    bool was = flags_.activeInHierarchy;
    activeSelf_ = on;
    engine_->OnActiveChanged(*this, was);
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    Component& ref = *c;
    ref.object_ = this;
    // The class's own record holds only when it is the most derived class (a subclass
    // without VRPG_COMPONENT would borrow its base's): otherwise assume every callback.
    const ComponentClass& k = ref.componentClass();
    if (typeid(ref) == *k.type) {
        ref.classId_ = k.id;
        ref.callbacks_ = k.callbacks;
    } else {
        ref.classId_ = ComponentClassId(typeid(ref));
        ref.callbacks_ = kCallsEverything;
    }
    components_.push_back(std::move(c));
    engine_->OnComponentAttached(ref);
}

bool GameObject::IsGone(const Component& c) { return c.flags_.destroyPending; }

int GameObject::SendMessage(std::string_view method, const MethodArg& arg) {
    // Receivers may add or remove components; walk a snapshot.
    std::vector<Ref<Component>> receivers;
    for (auto& c : components_)
        if (!c->flags_.destroyPending && c->methods().Has(method)) receivers.emplace_back(c.get());
    int n = 0;
    for (auto& r : receivers)
        if (Component* c = r.get()) n += c->CallMethod(method, arg);
    return n;
}

}  // namespace vrpg
