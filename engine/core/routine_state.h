#pragma once
// The engine's bookkeeping for one running routine. What a resume reads comes first, so a
// routine that waits one frame at a time costs one line of this per frame; what it waits on
// (RoutineWait) lives in the engine's run list, which the routine phase walks.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace vrpg {

// On a line of its own, so what a resume reads is one line, not two.
struct alignas(64) RoutineState {
    Routine::Handle handle;
    const Component* ownerKey = nullptr;
    Ref<Component> owner;
    int64_t suspendedFrame = -1;
    unsigned slot = 0;  // its place in the engine's run list
    bool running = false;
    bool finished = false;
    bool stopped = false;
    bool listedDone = false;  // on the engine's list of routines to free at the frame's end

    unsigned id = 0;
    GameObject* ownerObject = nullptr;  // null once that object is freed
    unsigned parent = 0;                // set for nested routines
    bool nested = false;
    unsigned awaiting = 0;
    std::function<bool()> condition;
    std::string name;
    std::vector<unsigned> children;  // nested routines it started, oldest first
    std::vector<unsigned> waiters;
};

}  // namespace vrpg
