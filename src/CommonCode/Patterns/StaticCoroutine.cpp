/*
 * Routines run on the one runner component; the factory and delay forms funnel into the Start that
 * takes a routine, which alone looks that runner up.
 */
#include "CommonCode/Patterns/StaticCoroutine.h"

#include "engine/log/Debug.h"
#include "engine/types/TypeRegistry.h"

namespace Olm::Portable {

namespace {
// Parameters are taken by value because the coroutine outlives the call: references could dangle
// once it suspends at the wait.
Engine::Routine Delayed(std::function<void()> action, double seconds) {
    Engine::WaitSeconds wait{seconds};
    co_await wait;
    if (action) action();
}
}  // namespace

Engine::RoutineHandle StaticCoroutine::Start(Engine::Routine routine) {
    StaticCoroutine* runner = Instance();
    // Instance() gives null without a current runtime, or once the runner was destroyed and none
    // has registered since; the caller then gets an empty handle.
    if (!runner) {
        Engine::Debug::LogError("[StaticCoroutine] No runner: the routine does not run");
        return {};
    }
    return Engine::StartRoutine(runner, std::move(routine));
}

Engine::RoutineHandle StaticCoroutine::Start(const std::function<Engine::Routine()>& factory) {
    if (!factory) return {};
    return Start(factory());
}

void StaticCoroutine::Stop(Engine::RoutineHandle& routine) { Engine::StopRoutine(routine); }

void StaticCoroutine::Stop(const std::function<Engine::RoutineHandle()>& factory) {
    if (!factory) return;
    Engine::RoutineHandle h = factory();
    Engine::StopRoutine(h);
}

Engine::RoutineHandle StaticCoroutine::DelayedAction(std::function<void()> action, double seconds) {
    return Start(Delayed(std::move(action), seconds));
}

}  // namespace Olm::Portable

ENGINE_TYPE_AS(OlmPortableStaticCoroutine, Olm::Portable::StaticCoroutine, "Olm.Portable.StaticCoroutine");
