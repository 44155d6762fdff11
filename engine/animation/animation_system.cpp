#include "engine/animation/animation_system.h"

#include "engine/core/engine.h"
#include "engine/core/prefetch.h"

namespace vrpg {

AnimationSystem::AnimationSystem(Engine& engine) : engine_(engine) {
    engine_.AddPhaseHook(FramePhase::Animation, [this] { Advance(); });
}

void AnimationSystem::Add(Client& client) {
    if (client.slot_ >= 0) return;
    client.slot_ = static_cast<int>(clients_.size());
    clients_.push_back(&client);
}

void AnimationSystem::Remove(Client& client) {
    if (client.slot_ < 0) return;
    clients_[static_cast<size_t>(client.slot_)] = nullptr;
    client.slot_ = -1;
    ++holes_;
    // Squeezed once the holes are half the list: amortised O(1) per removal, order kept.
    if (!advancing_ && holes_ * 2 > clients_.size()) Compact();
}

void AnimationSystem::Advance() {
    const float dt = engine_.deltaTime();
    advancing_ = true;
    // Clients enabled by an event during this pass start moving next frame.
    const size_t n = clients_.size();
    for (size_t i = 0; i < n; ++i) {
        if (i + kPrefetchAhead < n) Prefetch(clients_[i + kPrefetchAhead]);
        if (Client* c = clients_[i]) c->AdvanceAnimation(dt);
    }
    advancing_ = false;
    if (holes_ * 2 > clients_.size()) Compact();
}

void AnimationSystem::Compact() {
    size_t out = 0;
    for (Client* c : clients_) {
        if (!c) continue;
        c->slot_ = static_cast<int>(out);
        clients_[out++] = c;
    }
    clients_.resize(out);
    holes_ = 0;
}

}  // namespace vrpg
