#pragma once
// Base of everything a handle can point at: a life token that expires when the thing is freed.
#include <memory>

namespace vrpg {

class Object {
  public:
    Object() : life_(std::make_shared<char>(0)) {}
    Object(const Object&) : life_(std::make_shared<char>(0)) {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() = default;

    std::weak_ptr<char> life() const { return life_; }

  protected:
    // Handles read null from here on; called when the engine frees the object.
    void Expire() { life_.reset(); }

  private:
    std::shared_ptr<char> life_;
};

}  // namespace vrpg
