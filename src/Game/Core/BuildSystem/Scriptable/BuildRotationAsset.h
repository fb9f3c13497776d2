#pragma once
// Rotation steps per kind of part on their own (nothing reads them yet).
#include <vector>

#include "Game/Core/BuildSystem/Scriptable/CarcassRotationStep.h"
#include "engine/resources/SettingsAsset.h"

namespace SciptableObjects::Buildings {

class BuildRotationAsset : public Engine::SettingsAsset {
public:
    ENGINE_SETTINGS_ASSET(BuildRotationAsset)
    using SettingsAsset::SettingsAsset;

    std::vector<CarcassRotationStep> RotationSteps = DefaultRotationSteps();
};

}  // namespace SciptableObjects::Buildings
