#pragma once
// A stored position and rotation (table "TransformComponent": GameId, PositionX..Z, RotationX..W).
// `SetPosition` and `SetRotation` round every value down to a multiple of 0.01 in single precision
// (1.239 gives 1.23, -1.231 gives -1.24); the seven single setters store their value as it is. The
// rotation is not normalized.
#include "Game/Core/ECS/Components/GameComponent.h"
#include "Game/Core/ECS/Components/ITablePosition.h"
#include "Game/Core/ECS/Components/ITableRotation.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Game::Core::Development::Components {

class TransformComponent : public GameComponent, public ITablePosition, public ITableRotation {
public:
    // The largest multiple of 0.01 (as single-precision k × 0.01) that is not above `value`, so a
    // value rounded once stays as it is when it is rounded again.
    static float FloorToHundredth(float value);

    Engine::Vector3 Position() const { return {_positionX, _positionY, _positionZ}; }
    void SetPosition(const Engine::Vector3& value);
    Engine::Quaternion Rotation() const { return {_rotationX, _rotationY, _rotationZ, _rotationW}; }
    void SetRotation(const Engine::Quaternion& value);

    float PositionX() const override { return _positionX; }
    void SetPositionX(float value) override { _positionX = value; }
    float PositionY() const override { return _positionY; }
    void SetPositionY(float value) override { _positionY = value; }
    float PositionZ() const override { return _positionZ; }
    void SetPositionZ(float value) override { _positionZ = value; }
    float RotationX() const override { return _rotationX; }
    void SetRotationX(float value) override { _rotationX = value; }
    float RotationY() const override { return _rotationY; }
    void SetRotationY(float value) override { _rotationY = value; }
    float RotationZ() const override { return _rotationZ; }
    void SetRotationZ(float value) override { _rotationZ = value; }
    float RotationW() const override { return _rotationW; }
    void SetRotationW(float value) override { _rotationW = value; }

private:
    float _positionX = 0.0f, _positionY = 0.0f, _positionZ = 0.0f;
    float _rotationX = 0.0f, _rotationY = 0.0f, _rotationZ = 0.0f, _rotationW = 0.0f;
};

[[maybe_unused]] inline const Engine::TypeRegistration engineTypeRegistration_TransformComponent =
    KeyedComponentType<TransformComponent>("Game.Core.Development.Components.TransformComponent")
        .Implements<ITablePosition>()
        .Implements<ITableRotation>()
        .Property("PositionX", &TransformComponent::PositionX, &TransformComponent::SetPositionX)
        .Property("PositionY", &TransformComponent::PositionY, &TransformComponent::SetPositionY)
        .Property("PositionZ", &TransformComponent::PositionZ, &TransformComponent::SetPositionZ)
        .Property("RotationX", &TransformComponent::RotationX, &TransformComponent::SetRotationX)
        .Property("RotationY", &TransformComponent::RotationY, &TransformComponent::SetRotationY)
        .Property("RotationZ", &TransformComponent::RotationZ, &TransformComponent::SetRotationZ)
        .Property("RotationW", &TransformComponent::RotationW, &TransformComponent::SetRotationW)
        .Property("Position", &TransformComponent::Position, &TransformComponent::SetPosition)
        .With(Packages::SQLiteDatabase::IgnoreAttribute{})
        .Property("Rotation", &TransformComponent::Rotation, &TransformComponent::SetRotation)
        .With(Packages::SQLiteDatabase::IgnoreAttribute{});

}  // namespace Game::Core::Development::Components
