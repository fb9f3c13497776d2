#include "Game/Core/ECS/Components/TransformComponent.h"

#include <cmath>

namespace Game::Core::Development::Components {

float TransformComponent::FloorToHundredth(float value) {
    constexpr float step = 0.01f;
    float k = std::floor(value / step);
    // The quotient is rounded, so k may be one off: settle on the largest k with k × step <= value.
    if ((k + 1.0f) * step <= value) k += 1.0f;
    if (k * step > value) k -= 1.0f;
    return k * step;
}

void TransformComponent::SetPosition(const Engine::Vector3& value) {
    _positionX = FloorToHundredth(value.x);
    _positionY = FloorToHundredth(value.y);
    _positionZ = FloorToHundredth(value.z);
}

void TransformComponent::SetRotation(const Engine::Quaternion& value) {
    _rotationX = FloorToHundredth(value.x);
    _rotationY = FloorToHundredth(value.y);
    _rotationZ = FloorToHundredth(value.z);
    _rotationW = FloorToHundredth(value.w);
}

}  // namespace Game::Core::Development::Components
