/*
 * Keeps references to the announced plots, picked out of the component events by dynamic cast, and
 * drops the dead ones on each run.
 */
#include "Game/Modules/FarmSystem.h"

#include <algorithm>

#include "Game/Modules/FarmModule.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Modules {

void FarmSystem::Subscribe() {
    componentEvents_.Subscribe(this, &FarmSystem::AddComponent, &FarmSystem::RemoveComponent);
}

void FarmSystem::Unsubscribe() { componentEvents_.Unsubscribe(); }

void FarmSystem::AddComponent(Patterns::ECS::AbstractComponent* component) {
    if (auto* plot = dynamic_cast<FarmModule*>(component)) _farmModules.emplace_back(plot);
}

void FarmSystem::RemoveComponent(Patterns::ECS::AbstractComponent* component) {
    auto* plot = dynamic_cast<FarmModule*>(component);
    if (!plot) return;
    // AddComponent appends without a duplicate check, so every entry for the plot is erased here,
    // not just the first.
    std::erase_if(_farmModules, [plot](const Engine::Ref<FarmModule>& m) { return m.Get() == plot; });
}

void FarmSystem::Run() {
    std::erase_if(_farmModules, [](const Engine::Ref<FarmModule>& m) { return !m; });
}

ENGINE_TYPE(FarmSystem, "Game.Modules.FarmSystem").Base<Patterns::ECS::AbstractSystem>();

}  // namespace Game::Modules
