/*
 * Implements the coroutine side of routines: where their frames are allocated, how a co_await
 * becomes a wait, and the free functions that start and stop them. For a plain wait,
 * await_transform records the details in the promise and ParkAwaiter passes it to the scheduler,
 * which decides when to resume it. A nested routine is run at once through StartNested instead.
 * Handles reach a routine through the shared control block, so they may outlive its frame.
 */
#include "engine/routines/Routine.h"

#include <exception>

#include "engine/core/Component.h"
#include "engine/core/ComponentArena.h"
#include "engine/core/Runtime.h"
#include "engine/log/Debug.h"
#include "engine/routines/RoutineScheduler.h"

namespace Engine {

namespace detail {

// With AddressSanitizer frames come from the ordinary heap, where a use after the end is caught.
#if defined(__SANITIZE_ADDRESS__)
#define ISLES_FRAMES_ON_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ISLES_FRAMES_ON_HEAP 1
#endif
#endif

#ifndef ISLES_FRAMES_ON_HEAP
namespace {
ComponentArena& Frames() {
    static ComponentArena* arena = new ComponentArena();  // frames may outlive static destruction
    return *arena;
}
}  // namespace
#endif

void* RoutinePromise::operator new(std::size_t size) {
#ifdef ISLES_FRAMES_ON_HEAP
    return ::operator new(size);
#else
    return Frames().Allocate(size);
#endif
}

// Both operators must choose by the same macro, so that a frame returns to the allocator it came
// from. The size is the one operator new received.
void RoutinePromise::operator delete(void* p, [[maybe_unused]] std::size_t size) noexcept {
#ifdef ISLES_FRAMES_ON_HEAP
    ::operator delete(p);
#else
    Frames().Free(p, size);
#endif
}

Routine RoutinePromise::get_return_object() noexcept { return Routine(Handle()); }

// Rethrows the current exception to learn its type. The coroutine then reaches its final suspend,
// where Resume() reads failed and ends the awaiting parents too.
void RoutinePromise::unhandled_exception() noexcept {
    failed = true;
    // A stop may come from the host being stopped, so the log then gets no host.
    const Object* context = stopRequested ? nullptr : host;
    try {
        throw;
    } catch (const std::exception& e) {
        Debug::LogException(e, context);
    } catch (...) {
        Debug::LogException("Unknown exception in a routine", "unknown", context);
    }
}

void RoutinePromise::ParkAwaiter::await_suspend(std::coroutine_handle<>) const noexcept { p->scheduler->Park(p); }

RoutinePromise::ParkAwaiter RoutinePromise::await_transform(WaitSeconds w) noexcept {
    // An absolute time: 0.5 seconds requested at 10.0 gives 10.5.
    due = scheduler->ScaledNow() + w.seconds;
    return Set(WaitKind::ScaledTime);
}

RoutinePromise::ParkAwaiter RoutinePromise::await_transform(WaitRealSeconds w) noexcept {
    due = scheduler->RealNow() + w.seconds;
    return Set(WaitKind::RealTime);
}

RoutinePromise::ParkAwaiter RoutinePromise::await_transform(const RoutineHandle& h) {
    // Sharing the control block lets the caller's handle go away during the wait. Park() turns an
    // empty or ended one into a wait for the next frame.
    awaited = h.c_;
    return Set(WaitKind::Routine);
}

RoutinePromise::ChildAwaiter RoutinePromise::await_transform(Routine&& nested) noexcept {
    return ChildAwaiter{this, nested.Release()};
}

RoutinePromise::ChildAwaiter::~ChildAwaiter() {
    if (child) child.destroy();
}

bool RoutinePromise::ChildAwaiter::await_suspend(std::coroutine_handle<>) noexcept {
    RoutinePromise* c = &child.promise();
    // Given up before the start: the nested routine may end and be destroyed inside StartNested,
    // and the destructor would then destroy it a second time.
    child = {};
    p->scheduler->StartNested(p, c);
    if (p->stopRequested) return true;  // the resume site ends it
    // Destroy() clears this link when the nested routine ends.
    if (!p->child) {
        // the nested routine ended without waiting: go on at once
        p->wait = WaitKind::None;
        return false;
    }
    return true;
}

}  // namespace detail

void RoutineHandle::Stop() {
    if (!c_ || !c_->node) return;
    c_->node->scheduler->Stop(c_->node);
}

RoutineHandle StartRoutine(Component* host, Routine routine) {
    return RoutineScheduler::Current().Start(host, std::move(routine));
}

void StopRoutine(RoutineHandle& handle) {
    handle.Stop();
    handle = RoutineHandle();
}

void StopAllRoutines(Component* host) {
    if (!host || !Runtime::HasCurrent()) return;
    RoutineScheduler::Current().StopAll(host);
}

int RunningRoutineCount(const Component* host) {
    if (!host || !Runtime::HasCurrent()) return 0;
    return RoutineScheduler::Current().Count(host);
}

namespace {
Routine Repeat(double initialDelay, double period, std::function<void()> action) {
    RoutineScheduler& s = RoutineScheduler::Current();
    double due = s.ScaledNow() + initialDelay;
    for (;;) {
        // The condition may refer to due because both live in this coroutine's frame. Waiting
        // comes first, so even a zero delay does not call action inside StartRepeating.
        co_await WaitUntil{[&s, &due] { return s.ScaledNow() + 1e-9 >= due; }};
        action();
        // Handled apart because the loop below would never end with a period of 0.
        if (period <= 0.0) {
            due = s.ScaledNow();
            continue;
        }
        const double now = s.ScaledNow();
        // Steps over missed times while keeping the rhythm: with due 1.0, period 0.5 and now 1.7,
        // due passes 1.5 and stops at 2.0.
        do {
            due += period;
        } while (due <= now + 1e-9);
    }
}
}  // namespace

RoutineHandle StartRepeating(Component* host, double initialDelay, double period, std::function<void()> action) {
    if (!action) return {};
    return StartRoutine(host, Repeat(initialDelay, period, std::move(action)));
}

}  // namespace Engine
