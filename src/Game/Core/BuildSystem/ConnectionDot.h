#pragma once
// An entry of a root part's older dot list (nothing reads it). Its `name` is always the name of its
// kind: "Null" until a kind is set.
#include <string>

#include "Game/Core/BuildSystem/BuildType.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace Game::BuildSystem {

class ConnectionDot {
public:
    ConnectionDot() : name(BuildTypeName(BuildType::Null)) {}
    explicit ConnectionDot(BuildType type) : name(BuildTypeName(type)), _buildType(type) {}

    Game::BuildSystem::BuildType GetBuildType() const { return _buildType; }
    void SetBuildType(Game::BuildSystem::BuildType type) {
        _buildType = type;
        name = BuildTypeName(type);
    }

    std::string name;
    Engine::Ref<Engine::Transform> BuildTransform;
    Engine::Vector3 Delta;

private:
    Game::BuildSystem::BuildType _buildType = Game::BuildSystem::BuildType::Null;
};

}  // namespace Game::BuildSystem
