/*
 * Keeps subscribers in a vector in subscription order and calls them by id, not by iterator, so
 * handlers may change the vector while Raise runs. The entry of a destroyed owner stays until it
 * is unsubscribed or the next Raise drops it; until then Gone keeps it out of the count.
 */
#include "engine/ads/ad_event.h"

#include <algorithm>

#include "engine/core/component.h"

namespace vrpg {

AdSubscription AdEvent::Subscribe(Handler handler, const Component* owner) {
    // Ids start at 1, since 0 marks an empty handle.
    unsigned id = nextId_++;
    entries_.push_back({id, std::move(handler), Ref<const Component>(owner), owner});
    return AdSubscription{id};
}

void AdEvent::Unsubscribe(AdSubscription& subscription) {
    if (!subscription) return;
    std::erase_if(entries_, [&](const Entry& e) { return e.id == subscription.id; });
    subscription.id = 0;
}

void AdEvent::UnsubscribeAll(const Component* owner) {
    if (!owner) return;
    std::erase_if(entries_, [&](const Entry& e) { return e.ownerKey == owner; });
}

// ownerKey stays set when the owner is destroyed, which tells a lost owner from a subscription
// made without one.
bool AdEvent::Gone(const Entry& e) const {
    if (!e.ownerKey) return false;
    const Component* c = e.owner.get();
    return !c || c->gameObject().destroyPending();
}

size_t AdEvent::subscriberCount() const {
    size_t n = 0;
    for (const Entry& e : entries_) n += !Gone(e);
    return n;
}

void AdEvent::Raise(const AdEventArgs& args) {
    std::erase_if(entries_, [this](const Entry& e) { return Gone(e); });
    // Handlers may subscribe or unsubscribe; walk the ids that were there at the start.
    std::vector<unsigned> ids;
    ids.reserve(entries_.size());
    for (const Entry& e : entries_) ids.push_back(e.id);
    for (unsigned id : ids) {
        auto it = std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
        // A handler called earlier in this loop may have removed this entry or destroyed its
        // owner.
        if (it == entries_.end() || Gone(*it)) continue;
        Handler h = it->handler;  // the handler may unsubscribe itself while it runs
        h(args);
    }
}

}  // namespace vrpg
