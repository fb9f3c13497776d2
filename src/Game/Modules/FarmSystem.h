#pragma once
// The entity system of the farm plots: the list of live plots, followed through the entity layer's
// component events (a FarmModule announced joins, one removed or destroyed leaves). Its run visits
// the list and does nothing else: each plot drives its own growth. The entity layer announces only
// data components (AbstractComponent), so plots placed as modules are not listed today.
#include <cstddef>
#include <vector>

#include "CommonCode/Patterns/ECS/AbstractSystem.h"
#include "Game/Core/ECS/Systems/SystemEvents.h"
#include "engine/core/Ref.h"

namespace Game::Modules {

class FarmModule;

class FarmSystem : public Patterns::ECS::AbstractSystem {
public:
    void Subscribe() override;
    void Unsubscribe() override;
    void Run() override;

    void AddComponent(Patterns::ECS::AbstractComponent* component);
    void RemoveComponent(Patterns::ECS::AbstractComponent* component);
    std::size_t Count() const { return _farmModules.size(); }

private:
    std::vector<Engine::Ref<FarmModule>> _farmModules;
    Game::Core::Development::Systems::EntityComponentEvents componentEvents_;
};

}  // namespace Game::Modules
