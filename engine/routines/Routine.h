#pragma once
// Timed routines: C++20 coroutines started on a host component and resumed by the frame loop.
//
//   Routine Blink(Lamp* lamp) {
//       for (;;) {
//           lamp->Toggle();
//           co_await WaitSeconds{0.5};
//       }
//   }
//   RoutineHandle h = StartRoutine(lamp, Blink(lamp));
//   StopRoutine(h);
//
// Rules (see docs/routines-and-tasks.md):
// - Starting runs the body synchronously up to its first wait. A routine that never waits has ended
//   when StartRoutine returns.
// - A wait is checked again at the earliest in the next frame's Routines pass (after the per-frame
//   hooks), so code that yields once always resumes in a later frame.
// - Deactivating the host's object or destroying the host stops its routines. Starting a routine on
//   a host whose object is inactive (or that is gone) logs an error and runs nothing.
// - Stopping an ended or empty routine does nothing, also after its host was destroyed.
// - `co_await OtherRoutine(...)` runs the nested routine on the same host at once, up to its first
//   wait; the outer routine continues the moment the nested one ends. `co_await handle` waits for a
//   routine started elsewhere to end (or be stopped) and resumes in the following Routines pass.
// - An exception escaping a routine is logged (with the host as context) and ends that routine.
// - A coroutine lambda's captures die with the lambda: pass a callable to StartRoutine (it is kept
//   alive with the routine) or use a member function / a lambda without captures.
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Object.h"
#include "engine/routines/Waits.h"

namespace Engine {

class Component;
class Routine;
class RoutineHandle;
class RoutineScheduler;

namespace detail {

struct RoutinePromise;

enum class WaitKind : std::uint8_t {
    None,
    Frame,
    ScaledTime,
    RealTime,
    Until,
    While,
    Operation,
    EndOfFrame,
    PhysicsStep,
    Child,
    Routine,
};

// Shared by a started routine and its handles; `node` becomes null when the routine ends.
struct RoutineControl {
    RoutinePromise* node = nullptr;
    std::vector<RoutinePromise*> waiters;  // routines awaiting this one's end
};

enum class ListId : std::uint8_t { None, Polled, EndOfFrame, Physics };

struct RoutinePromise {
    RoutineScheduler* scheduler = nullptr;
    Component* host = nullptr;
    std::shared_ptr<Engine::detail::Anchor> hostAnchor;  // target is null once the host is gone
    std::shared_ptr<RoutineControl> control;

    // the current wait
    WaitKind wait = WaitKind::None;
    ListId list = ListId::None;
    std::uint32_t slot = 0;
    std::int64_t readyFrame = 0;
    double due = 0.0;
    std::function<bool()> condition;
    std::shared_ptr<AsyncOperation> operation;
    std::shared_ptr<RoutineControl> awaited;
    RoutinePromise* child = nullptr;   // nested routine this one awaits
    RoutinePromise* parent = nullptr;  // routine awaiting this nested one

    // the host's list
    RoutinePromise* hostPrev = nullptr;
    RoutinePromise* hostNext = nullptr;

    bool running = false;
    bool stopRequested = false;
    bool failed = false;  // ended by an exception

    // Frames come from a pool of their own (engine/core/ComponentArena.h): routines started one
    // after another lie one after another, which the routines pass reads in order.
    static void* operator new(std::size_t size);
    static void operator delete(void* p, std::size_t size) noexcept;

    Routine get_return_object() noexcept;
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept;

    std::coroutine_handle<RoutinePromise> Handle() noexcept {
        return std::coroutine_handle<RoutinePromise>::from_promise(*this);
    }

    struct ParkAwaiter {
        RoutinePromise* p;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<>) const noexcept;
        void await_resume() const noexcept {}
    };
    struct ChildAwaiter {
        RoutinePromise* p;
        std::coroutine_handle<RoutinePromise> child;
        ChildAwaiter(RoutinePromise* promise, std::coroutine_handle<RoutinePromise> nested) noexcept
            : p(promise), child(nested) {}
        ChildAwaiter(const ChildAwaiter&) = delete;
        ~ChildAwaiter();
        bool await_ready() const noexcept { return !child; }
        bool await_suspend(std::coroutine_handle<>) noexcept;
        void await_resume() const noexcept {}
    };

    ParkAwaiter await_transform(NextFrame) noexcept { return Set(WaitKind::Frame); }
    ParkAwaiter await_transform(WaitSeconds w) noexcept;
    ParkAwaiter await_transform(WaitRealSeconds w) noexcept;
    ParkAwaiter await_transform(const WaitUntil& w) {
        condition = w.condition;
        return Set(WaitKind::Until);
    }
    ParkAwaiter await_transform(const WaitWhile& w) {
        condition = w.condition;
        return Set(WaitKind::While);
    }
    ParkAwaiter await_transform(EndOfFrame) noexcept { return Set(WaitKind::EndOfFrame); }
    ParkAwaiter await_transform(NextPhysicsStep) noexcept { return Set(WaitKind::PhysicsStep); }
    ParkAwaiter await_transform(const WaitOperation& w) {
        operation = w.operation;
        return Set(WaitKind::Operation);
    }
    ParkAwaiter await_transform(AsyncOperation& op) {
        operation = std::shared_ptr<AsyncOperation>(std::shared_ptr<void>(), &op);
        return Set(WaitKind::Operation);
    }
    ParkAwaiter await_transform(const std::shared_ptr<AsyncOperation>& op) {
        operation = op;
        return Set(WaitKind::Operation);
    }
    ParkAwaiter await_transform(const RoutineHandle& h);
    ChildAwaiter await_transform(Routine&& nested) noexcept;

private:
    ParkAwaiter Set(WaitKind k) noexcept {
        wait = k;
        return ParkAwaiter{this};
    }
};

}  // namespace detail

// The coroutine type of a timed routine. Owns the body until it is started.
class [[nodiscard]] Routine {
public:
    using promise_type = detail::RoutinePromise;

    Routine() = default;
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }
    explicit operator bool() const { return static_cast<bool>(h_); }

private:
    friend struct detail::RoutinePromise;
    friend class RoutineScheduler;
    explicit Routine(std::coroutine_handle<promise_type> h) : h_(h) {}
    std::coroutine_handle<promise_type> Release() { return std::exchange(h_, {}); }
    void Reset() {
        if (h_) h_.destroy();
        h_ = {};
    }
    std::coroutine_handle<promise_type> h_;
};

// A started routine. Empty, ended and stopped handles are all harmless to stop.
class RoutineHandle {
public:
    RoutineHandle() = default;
    bool IsRunning() const { return c_ && c_->node != nullptr; }
    explicit operator bool() const { return IsRunning(); }
    // Stops the routine (no-op when it already ended or the handle is empty).
    void Stop();
    friend bool operator==(const RoutineHandle& a, const RoutineHandle& b) { return a.c_ == b.c_; }

private:
    friend class RoutineScheduler;
    friend struct detail::RoutinePromise;
    explicit RoutineHandle(std::shared_ptr<detail::RoutineControl> c) : c_(std::move(c)) {}
    std::shared_ptr<detail::RoutineControl> c_;
};

// Starts `routine` on `host`; runs it up to its first wait inside this call.
RoutineHandle StartRoutine(Component* host, Routine routine);
// Same, for a callable returning a Routine: the callable (and its captures) lives as long as the routine.
template <class F>
requires std::is_invocable_r_v<Routine, F&> RoutineHandle StartRoutine(Component* host, F fn);
// Stops one routine; no-op for an empty or ended handle. The handle is left empty.
void StopRoutine(RoutineHandle& handle);
// Stops every routine running on `host`.
void StopAllRoutines(Component* host);
// Number of routines running on `host` (nested ones included).
int RunningRoutineCount(const Component* host);

// Calls `action` after `initialDelay` seconds of scaled time and then every `period` seconds, on the
// Routines pass of the frame in which each time is reached (at most once per frame: periods missed in
// a long frame are skipped, not caught up). A period of 0 or less calls once per frame.
RoutineHandle StartRepeating(Component* host, double initialDelay, double period, std::function<void()> action);

namespace detail {
template <class F>
Routine OwnCallable(F fn) {
    co_await fn();
}
}  // namespace detail

template <class F>
requires std::is_invocable_r_v<Routine, F&> RoutineHandle StartRoutine(Component* host, F fn) {
    return StartRoutine(host, detail::OwnCallable(std::move(fn)));
}

}  // namespace Engine
