#pragma once
// Base of the data-provider assets: a condition keeps its provider in a field of this kind
// (`TargetProvider`) and reads it through a contract such as `IWrap<Vector3>`.
#include "engine/resources/SettingsAsset.h"

namespace Portable::StateMachine::DataProviders {

class ScriptableData : public Engine::SettingsAsset {
public:
    using Engine::SettingsAsset::SettingsAsset;
};

}  // namespace Portable::StateMachine::DataProviders
