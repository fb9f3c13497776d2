/*
 * Ties routines to the root received through Inject, so models can start and stop them without
 * being engine objects themselves. Both Begin forms pass through one check for a missing root.
 */
#include "Architecture/Common/CoroutineManager.h"

#include "Architecture/Core/AbstractArchitectureManager.h"
#include "engine/log/Debug.h"

namespace Architecture::Common {

Engine::RoutineHandle CoroutineManager::Begin(Engine::Routine routine) {
    if (!root_) {
        Engine::Debug::LogError("[CoroutineManager] Not injected");
        return {};
    }
    return Engine::StartRoutine(root_, std::move(routine));
}

Engine::RoutineHandle CoroutineManager::Begin(const std::function<Engine::Routine()>& factory) {
    if (!factory) return {};
    // The factory runs before the root check, so it is called even when nothing can start.
    return Begin(factory());
}

void CoroutineManager::Break(Engine::RoutineHandle& routine) { Engine::StopRoutine(routine); }

void CoroutineManager::Break(const std::function<Engine::RoutineHandle()>& factory) {
    if (!factory) return;
    Engine::RoutineHandle h = factory();
    Engine::StopRoutine(h);
}

}  // namespace Architecture::Common
