#pragma once
// The routine runner for code that is not a scene component: one object "~StaticCoroutine", created on
// first use and kept across scene loads, so its routines survive scene changes and the deactivation
// of whatever started them.
//
//   Olm::Portable::StaticCoroutine::DelayedAction([] { ... }, 2.0);
#include <functional>

#include "CommonCode/Patterns/Singletons/AutoMonoSingleton.h"
#include "engine/routines/Routine.h"

namespace Olm::Portable {

class StaticCoroutine : public Patterns::Portable::Singletons::AutoMonoSingleton<StaticCoroutine> {
public:
    bool DontDestroy() const override { return true; }

    static Engine::RoutineHandle Start(Engine::Routine routine);
    // Calls the factory once and runs the routine it gives.
    static Engine::RoutineHandle Start(const std::function<Engine::Routine()>& factory);
    // An empty or ended handle does nothing.
    static void Stop(Engine::RoutineHandle& routine);
    // Calls the factory and stops what it gives.
    static void Stop(const std::function<Engine::RoutineHandle()>& factory);
    // Runs `action` once after `seconds` of scaled game time.
    static Engine::RoutineHandle DelayedAction(std::function<void()> action, double seconds);
};

}  // namespace Olm::Portable
