/*
 * Falls back to the component's own transform when the target is unset or gone; the offset is not
 * added then.
 */
#include "Game/Core/ECS/Components/LookPointComponent.h"

namespace Game::Core::Development::Components {

Engine::Vector3 LookPointComponent::LookPosition() const {
    if (Engine::Transform* target = Target.Get()) return target->Position() + _lookOffset;
    return GetTransform().Position();
}

}  // namespace Game::Core::Development::Components
