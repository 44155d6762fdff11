#pragma once
// Moves every enabled Animation and Animator on in the animation phase of the frame, in the
// order they were enabled. Components join in OnEnable and leave in OnDisable or when freed.
//
// A client with nothing to do puts itself to sleep, and the pass skips it without reading it
// (a village of idle doors costs a flag each); anything that gives it work wakes it, and a
// client woken during the pass is still stepped in this pass if its turn has not come yet,
// exactly as it would have been had it stayed awake.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace vrpg {

class Component;
class Engine;

class AnimationSystem {
  public:
    class Client {
      public:
        virtual ~Client() = default;
        virtual void AdvanceAnimation(float deltaTime) = 0;

      protected:
        // Steps from the next pass on, or later in this one.
        void WakeAnimation() {
            if (system_) system_->awake_[static_cast<size_t>(slot_)] = 1;
        }
        // Skipped until woken; only for a client whose step would do nothing.
        void SleepAnimation() {
            if (system_) system_->awake_[static_cast<size_t>(slot_)] = 0;
        }

      private:
        friend class AnimationSystem;
        AnimationSystem* system_ = nullptr;
        int slot_ = -1;
    };

    explicit AnimationSystem(Engine& engine);
    AnimationSystem(const AnimationSystem&) = delete;
    AnimationSystem& operator=(const AnimationSystem&) = delete;

    // Joining (again) wakes the client. `owner` is the component the client is part of.
    void Add(Client& client, const Component& owner);
    void Remove(Client& client);
    size_t clientCount() const { return slots_.size() - holes_; }
    bool IsAwake(const Client& client) const {
        return client.system_ == this && awake_[static_cast<size_t>(client.slot_)] != 0;
    }

  private:
    void Advance();
    void Compact();

    // Where a client's step will read: the walk asks for these a few slots ahead, all at once.
    struct Slot {
        Client* client;  // null: a hole
        const void* owner;
        const void* object;
    };

    Engine& engine_;
    std::vector<Slot> slots_;
    std::vector<uint8_t> awake_;  // by slot, beside the list, so sleepers cost a byte
    size_t holes_ = 0;
    bool advancing_ = false;
};

}  // namespace vrpg
