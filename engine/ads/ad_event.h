#pragma once
// One event of the ads service with its subscribers. A subscription may name the component
// it belongs to: once that component is destroyed its handler is never called again, even
// if it forgot to unsubscribe.
#include <functional>
#include <vector>

#include "engine/ads/ad_types.h"
#include "engine/core/ref.h"

namespace vrpg {

class Component;

struct AdSubscription {
    unsigned id = 0;
    explicit operator bool() const { return id != 0; }
};

class AdEvent {
  public:
    using Handler = std::function<void(const AdEventArgs&)>;

    AdSubscription Subscribe(Handler handler, const Component* owner = nullptr);
    // Clears the handle; unknown or cleared handles are ignored.
    void Unsubscribe(AdSubscription& subscription);
    void UnsubscribeAll(const Component* owner);
    size_t subscriberCount() const;

    // Calls every subscriber that was there when it began, in subscription order.
    void Raise(const AdEventArgs& args);

  private:
    struct Entry {
        unsigned id;
        Handler handler;
        Ref<const Component> owner;
        const Component* ownerKey;
    };
    bool Gone(const Entry& e) const;

    std::vector<Entry> entries_;
    unsigned nextId_ = 1;
};

}  // namespace vrpg
