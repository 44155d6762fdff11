#pragma once
// Keeps a UI component listed with the engine's UiSystem while it is enabled: Join in
// OnEnable, Leave in OnDisable and in the destructor (objects are freed before services).
#include "engine/ui/ui_system.h"

namespace vrpg {

template <class T>
class UiMembership {
  public:
    void Join(T& self) {
        if (system_) return;
        system_ = &UiSystemOf(self);
        system_->Add(self, slot_);
    }
    void Leave(T& self) {
        if (!system_) return;
        system_->Remove(self, slot_);
        system_ = nullptr;
    }
    UiSystem* system() const { return system_; }

  private:
    UiSystem* system_ = nullptr;
    int slot_ = -1;  // its place in the system's list
};

}  // namespace vrpg
