#pragma once
// Moves every enabled Animation and Animator on in the animation phase of the frame, in the
// order they were enabled. Components join in OnEnable and leave in OnDisable or when freed.
#include <cstddef>
#include <vector>

namespace vrpg {

class Engine;

class AnimationSystem {
  public:
    class Client {
      public:
        virtual ~Client() = default;
        virtual void AdvanceAnimation(float deltaTime) = 0;

      private:
        friend class AnimationSystem;
        int slot_ = -1;
    };

    explicit AnimationSystem(Engine& engine);
    AnimationSystem(const AnimationSystem&) = delete;
    AnimationSystem& operator=(const AnimationSystem&) = delete;

    void Add(Client& client);
    void Remove(Client& client);
    size_t clientCount() const { return clients_.size() - holes_; }

  private:
    void Advance();
    void Compact();

    Engine& engine_;
    std::vector<Client*> clients_;
    size_t holes_ = 0;
    bool advancing_ = false;
};

}  // namespace vrpg
