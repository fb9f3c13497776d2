#pragma once
// The point others look at on an entity: its own object's position, or with a `Target`, the target's
// world position plus `LookOffset` in world axes (not turned with the target).
#include "CommonCode/Patterns/ECS/AbstractComponent.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Core::Development::Components {

class LookPointComponent : public Patterns::ECS::AbstractComponent {
public:
    const Engine::Vector3& LookOffset() const { return _lookOffset; }
    void SetLookOffset(const Engine::Vector3& value) { _lookOffset = value; }
    Engine::Vector3 LookPosition() const;

    Engine::Ref<Engine::Transform> Target;

protected:
    Engine::Vector3 _lookOffset;  // scene data
};

ENGINE_TYPE(LookPointComponent, "Game.Core.Development.Components.LookPointComponent")
    .Base<Patterns::ECS::AbstractComponent>();

}  // namespace Game::Core::Development::Components
