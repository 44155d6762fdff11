/*
 * Stores bound handlers as data and replays them when the event fires. Method names are checked
 * while binding, so a wrong name is logged there and not stored. At invoke time an empty method
 * name marks an object switch; other entries call the method by name.
 */
#include "engine/ui/ui_event.h"

#include "engine/core/component.h"
#include "engine/core/log.h"

namespace vrpg {

bool UiBindings::CheckMethod(Component& target, const std::string& method) const {
    if (target.methods().Has(method)) return true;
    Log::Error("UI binding: " + std::string(target.typeName()) + " on " + target.name() +
               " has no method named " + method);
    return false;
}

bool UiBindings::BindMethod(Component& target, std::string method, MethodArg arg) {
    if (!CheckMethod(target, method)) return false;
    bindings_.push_back({Ref<Component>(&target), {}, std::move(method), std::move(arg), false, false});
    return true;
}

bool UiBindings::BindMethodWithValue(Component& target, std::string method) {
    if (!CheckMethod(target, method)) return false;
    // The fixed argument stays empty because passValue makes InvokeBindings hand over the event's
    // value instead.
    bindings_.push_back({Ref<Component>(&target), {}, std::move(method), {}, true, false});
    return true;
}

void UiBindings::BindSetActive(GameObject& target, bool active) {
    bindings_.push_back({{}, Ref<GameObject>(&target), {}, {}, false, active});
}

void UiBindings::InvokeBindings(const MethodArg& value) const {
    // A handler may rebind (a list rebuilt on press); call the ones there were.
    std::vector<Binding> calls = bindings_;
    for (const Binding& b : calls) {
        if (b.method.empty()) {
            // The Ref is resolved just before use, since an earlier handler may have removed the
            // target.
            if (GameObject* o = b.object.get()) o->SetActive(b.active);
        } else if (Component* c = b.component.get()) {
            c->CallMethod(b.method, b.passValue ? value : b.arg);
        }
    }
}

void UiBindings::AppendBindingNames(std::vector<std::string>& out) const {
    for (const Binding& b : bindings_) out.push_back(b.method.empty() ? "SetActive" : b.method);
}

}  // namespace vrpg
