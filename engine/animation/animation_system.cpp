#include "engine/animation/animation_system.h"

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/prefetch.h"

namespace vrpg {

AnimationSystem::AnimationSystem(Engine& engine) : engine_(engine) {
    engine_.AddPhaseHook(FramePhase::Animation, [this] { Advance(); });
}

void AnimationSystem::Add(Client& client, const Component& owner) {
    if (client.slot_ < 0) {
        client.slot_ = static_cast<int>(slots_.size());
        client.system_ = this;
        slots_.push_back({&client, &owner, &owner.gameObject()});
        awake_.push_back(1);
        return;
    }
    awake_[static_cast<size_t>(client.slot_)] = 1;
}

void AnimationSystem::Remove(Client& client) {
    if (client.slot_ < 0) return;
    const auto slot = static_cast<size_t>(client.slot_);
    slots_[slot].client = nullptr;
    awake_[slot] = 0;
    client.slot_ = -1;
    client.system_ = nullptr;
    ++holes_;
    // Squeezed once the holes are half the list: amortised O(1) per removal, order kept.
    if (!advancing_ && holes_ * 2 > slots_.size()) Compact();
}

void AnimationSystem::Advance() {
    const float dt = engine_.deltaTime();
    advancing_ = true;
    // Clients enabled by an event during this pass start moving next frame. The flags are
    // read afresh at each slot: an event may wake a client further on, or put one to sleep.
    const size_t n = slots_.size();
    for (size_t i = 0; i < n; ++i) {
        const size_t ahead = i + kPrefetchAhead;
        if (ahead < n && awake_[ahead]) {
            const Slot& s = slots_[ahead];
            // The component's own fields, the client's (the line after), and the object's
            // flags, read by the active check.
            Prefetch(s.owner);
            Prefetch(s.client);
            Prefetch(reinterpret_cast<const char*>(s.client) + 64);
            Prefetch(s.object);
        }
        if (awake_[i]) slots_[i].client->AdvanceAnimation(dt);
    }
    advancing_ = false;
    if (holes_ * 2 > slots_.size()) Compact();
}

void AnimationSystem::Compact() {
    size_t out = 0;
    for (size_t i = 0; i < slots_.size(); ++i) {
        Client* c = slots_[i].client;
        if (!c) continue;
        c->slot_ = static_cast<int>(out);
        awake_[out] = awake_[i];
        slots_[out++] = slots_[i];
    }
    slots_.resize(out);
    awake_.resize(out);
    holes_ = 0;
}

}  // namespace vrpg
