#pragma once
// An entity's respawn setting. `RespawnTime`: 0 = never comes back, above 0 = seconds after removal,
// below 0 = no respawn handling. `Initialize(time)` sets the time and `Respawn` = time > 0.
#include "CommonCode/Patterns/ECS/AbstractComponent.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Core::Development::Components {

class RespawnModule : public Patterns::ECS::AbstractComponent {
public:
    using AbstractComponent::Initialize;

    virtual bool Respawn() const { return _respawn; }
    virtual void SetRespawn(bool value) { _respawn = value; }
    virtual float RespawnTime() const { return _respawnTime; }
    virtual void SetRespawnTime(float value) { _respawnTime = value; }

    void Initialize(float respawnTime) {
        SetRespawnTime(respawnTime);
        SetRespawn(respawnTime > 0.0f);
    }

    bool _respawn = false;      // scene data
    float _respawnTime = 0.0f;  // scene data
};

ENGINE_TYPE(RespawnModule, "Game.Core.Development.Components.RespawnModule")
    .Base<Patterns::ECS::AbstractComponent>()
    .Field("_respawn", &RespawnModule::_respawn)
    .Field("_respawnTime", &RespawnModule::_respawnTime);

}  // namespace Game::Core::Development::Components
