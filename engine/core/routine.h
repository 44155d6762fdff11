#pragma once
// Step routines: C++20 coroutines run by the engine on the main thread.
//
//   Routine Walk() { co_await Seconds(1.5f); co_await NextFrame(); co_await Until([this] { return ready; });
//   } StartRoutine(Walk());
//
// A started routine runs to its first wait at once. It belongs to its component and stops
// when the component's object is deactivated or destroyed. Waits use scaled game time.
// Pitfall: a routine outlives the call that made it, so take parameters by value and never
// write a capturing lambda coroutine; member-function routines with value parameters are safe.
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>

#include "engine/core/routine_memory.h"

namespace vrpg {

class Component;
struct RoutineState;

// What a suspended routine waits on (engine bookkeeping).
enum class RoutineWait : uint8_t { None, NextFrame, Seconds, SecondsRealtime, Until, While, Routine };

class Routine {
  public:
    struct promise_type {
        RoutineState* state = nullptr;
        // Frames come from the routine pools: a nested routine started on every step takes
        // the frame the last one freed, with no trip to the general heap.
        static void* operator new(size_t size) { return RoutineAllocate(size); }
        static void operator delete(void* p, size_t size) noexcept { RoutineFree(p, size); }
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (h_) h_.destroy();
    }

    Handle Release() { return std::exchange(h_, {}); }
    bool valid() const { return static_cast<bool>(h_); }

    // `co_await Other();` runs Other as a nested routine of the same owner; the caller goes on
    // in the same frame Other ends. Stopping the caller stops Other too.
    bool await_ready() const noexcept { return !h_; }
    bool await_suspend(Handle parent);
    void await_resume() const noexcept {}

  private:
    Handle h_;
};

// Names a started routine; reads as finished once it ended or was stopped.
struct RoutineHandle {
    unsigned id = 0;
    explicit operator bool() const { return id != 0; }
    bool Running() const;
    // `co_await handle;` waits for an independently started routine to end.
    bool await_ready() const noexcept { return !Running(); }
    bool await_suspend(Routine::Handle waiter) const;
    void await_resume() const noexcept {}
};

struct Seconds {
    float seconds;
    explicit Seconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Unscaled wait: runs on while the game's time scale is 0.
struct SecondsRealtime {
    float seconds;
    explicit SecondsRealtime(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Resumes in the first routine phase where the condition holds (checked from the next frame on).
struct Until {
    std::function<bool()> condition;
    explicit Until(std::function<bool()> c) : condition(std::move(c)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

struct While {
    std::function<bool()> condition;
    explicit While(std::function<bool()> c) : condition(std::move(c)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

}  // namespace vrpg
