#pragma once
// The carcass of a root part: its connection dots and rotation steps.
//
// `GetNearestAvailableDot(root, position, type)`: among the dots accepting `type`, in order, the one
// nearest to `position` (squared distance to the dot's world position) whose cell is free and where
// `type` would stand (`MatrixManager::IsStable`); the first listed wins a tie; none when no dot
// qualifies or the root is in no matrix.
#include <optional>
#include <vector>

#include "Game/Core/BuildSystem/Scriptable/CarcassDot.h"
#include "Game/Core/BuildSystem/Scriptable/CarcassRotationStep.h"
#include "engine/resources/SettingsAsset.h"

namespace Game::BuildSystem {
class BuildRootObject;
}

namespace SciptableObjects::Buildings {

class CarcassData : public Engine::SettingsAsset {
public:
    ENGINE_SETTINGS_ASSET(CarcassData)
    using SettingsAsset::SettingsAsset;

    std::vector<CarcassDot> Dots;
    std::vector<CarcassRotationStep> RotationSteps = DefaultRotationSteps();

    std::optional<CarcassDot> GetNearestAvailableDot(Game::BuildSystem::BuildRootObject& rootBuildObject,
                                                     const Engine::Vector3& position,
                                                     Game::BuildSystem::BuildType type) const;
    // Authoring command "Init Rotation Steps": one step per kind, in declaration order, no rotation.
    void InitRotationSteps();
};

}  // namespace SciptableObjects::Buildings
