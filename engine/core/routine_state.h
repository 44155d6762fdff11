#pragma once
// The engine's bookkeeping for one running routine.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace vrpg {

enum class RoutineWait { None, NextFrame, Seconds, SecondsRealtime, Until, While, Routine };

struct RoutineState {
    unsigned id = 0;
    Routine::Handle handle;
    Ref<Component> owner;
    const Component* ownerKey = nullptr;
    GameObject* ownerObject = nullptr;  // null once that object is freed
    std::string name;
    unsigned parent = 0;  // set for nested routines
    bool nested = false;
    std::vector<unsigned> children;  // nested routines it started, oldest first
    RoutineWait wait = RoutineWait::None;
    double wakeTime = 0;
    std::function<bool()> condition;
    unsigned awaiting = 0;
    std::vector<unsigned> waiters;
    int64_t suspendedFrame = -1;
    bool running = false;
    bool finished = false;
    bool stopped = false;
};

}  // namespace vrpg
