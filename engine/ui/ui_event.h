#pragma once
// The handlers of a UI event (a button's click, an input field's edit, a scroll bar's move).
//
// Two kinds, called in this order, each in the order it was added:
//   bound   set by a scene builder: a registered method of a target component by name,
//           with a fixed argument ("ButtonEvent_Select" with 3) or with the event's own
//           value; or switching a target object on or off. A target that no longer exists
//           is passed over.
//   code    std::function listeners added at run time, optionally labelled for front ends.
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/method_table.h"
#include "engine/core/ref.h"

namespace vrpg {

class Component;
class GameObject;

using ListenerId = unsigned;

// The bound handlers; the value-free part of every UiEvent.
class UiBindings {
  public:
    // False (and an error logged) when the target has no method of that name.
    bool BindMethod(Component& target, std::string method, MethodArg arg = {});
    bool BindMethodWithValue(Component& target, std::string method);
    void BindSetActive(GameObject& target, bool active);
    void ClearBindings() { bindings_.clear(); }
    int bindingCount() const { return static_cast<int>(bindings_.size()); }

  protected:
    void InvokeBindings(const MethodArg& value) const;
    void AppendBindingNames(std::vector<std::string>& out) const;

  private:
    struct Binding {
        Ref<Component> component;
        Ref<GameObject> object;
        std::string method;  // empty: switch `object`
        MethodArg arg;
        bool passValue = false;
        bool active = false;
    };
    bool CheckMethod(Component& target, const std::string& method) const;
    std::vector<Binding> bindings_;
};

template <class... Args>
class UiEvent : public UiBindings {
    static_assert(sizeof...(Args) <= 1, "a UI event carries at most one value");

  public:
    using Listener = std::function<void(Args...)>;

    ListenerId AddListener(Listener fn, std::string label = {}) {
        listeners_.push_back({++lastId_, std::move(fn), std::move(label)});
        return lastId_;
    }
    bool RemoveListener(ListenerId id) {
        return std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; }) > 0;
    }
    // Removes the code listeners; bound handlers stay, as in the scene editor.
    void RemoveAllListeners() { listeners_.clear(); }
    int listenerCount() const { return static_cast<int>(listeners_.size()) + bindingCount(); }

    // Bound method names, "SetActive" for object switches, then code listener labels.
    std::vector<std::string> HandlerNames() const {
        std::vector<std::string> out;
        AppendBindingNames(out);
        for (const Entry& e : listeners_)
            if (!e.label.empty()) out.push_back(e.label);
        return out;
    }

    void Invoke(Args... args) const {
        InvokeBindings(ToArg(args...));
        // A handler may add or remove listeners; call the ones there were.
        std::vector<Listener> calls;
        calls.reserve(listeners_.size());
        for (const Entry& e : listeners_) calls.push_back(e.fn);
        for (const Listener& fn : calls)
            if (fn) fn(args...);
    }

  private:
    struct Entry {
        ListenerId id;
        Listener fn;
        std::string label;
    };
    static MethodArg ToArg() { return {}; }
    template <class T>
    static MethodArg ToArg(const T& v) {
        if constexpr (std::is_same_v<std::decay_t<T>, bool>)
            return MethodArg(v ? 1 : 0);
        else
            return MethodArg(v);
    }

    std::vector<Entry> listeners_;
    ListenerId lastId_ = 0;
};

}  // namespace vrpg
