#pragma once
// A stored removal time (table "RespawnTimerComponent": GameId, DestroyTime): game-clock ticks (100 ns)
// at the moment the entity was removed; the respawn system compares it with the clock at a later
// load. Its row outlives the entity's object.
#include <cstdint>

#include "Game/Core/ECS/Components/GameComponent.h"

namespace Game::Core::Development::Components {

class RespawnTimerComponent : public GameComponent {
public:
    std::int64_t DestroyTime() const { return destroyTime; }
    void SetDestroyTime(std::int64_t value) { destroyTime = value; }

    // Binds as every module does; an owner that is itself a respawn timer also hands over its time.
    void Initialize(Engine::Component* owner) override;

protected:
    std::int64_t destroyTime = 0;  // scene data
};

[[maybe_unused]] inline const Engine::TypeRegistration engineTypeRegistration_RespawnTimerComponent =
    KeyedComponentType<RespawnTimerComponent>("Game.Core.Development.Components.RespawnTimerComponent")
        .Property("DestroyTime", &RespawnTimerComponent::DestroyTime, &RespawnTimerComponent::SetDestroyTime);

}  // namespace Game::Core::Development::Components
