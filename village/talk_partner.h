#pragma once
// What every talk partner of the village avatar carries (villagers, the shop keeper,
// Caley, Albert, the dog, crop plots): the avatar clears the flag when it walks away.
#include <concepts>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace vrpg {

class TalkPartner {
  public:
    virtual ~TalkPartner() = default;
    bool isTalkToPlayer = false;
};

// A handle on a partner component; reads null once the component's object is gone.
class PartnerRef {
  public:
    template <class T>
    requires std::derived_from<T, Component> && std::derived_from<T, TalkPartner> PartnerRef(T* partner)
        : component_(partner), partner_(partner) {}

    Component* component() const { return component_.get(); }
    TalkPartner* partner() const { return component_ ? partner_ : nullptr; }

  private:
    Ref<Component> component_;
    TalkPartner* partner_;
};

}  // namespace vrpg
