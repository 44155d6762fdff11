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
#include "engine/core/routine_memory.h"

namespace vrpg {

// On a line of its own, so what a resume reads is one line, not two.
struct alignas(64) RoutineState {
    static void* operator new(size_t size, std::align_val_t align) { return RoutineAllocate(size, align); }
    static void operator delete(void* p, size_t size, std::align_val_t align) noexcept {
        RoutineFree(p, size, align);
    }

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
    // From the routine pools, as the state itself.
    std::vector<unsigned, RoutineAllocator<unsigned>> children;  // nested routines it started, oldest first
    std::vector<unsigned, RoutineAllocator<unsigned>> waiters;
};

}  // namespace vrpg
