#pragma once
// Abstract base of a state kept in a settings asset; the game defines no kind of it.
#include "engine/resources/SettingsAsset.h"

namespace Patterns::Modularity::ScriptableModularSystem {

class UltimateScriptableState : public Engine::SettingsAsset {
public:
    using Engine::SettingsAsset::SettingsAsset;
    virtual bool IsInteruptable() = 0;
    virtual bool IsActive() = 0;
    virtual bool IsEnded() = 0;
    virtual void Enter() = 0;
    virtual void Invoke() = 0;
    virtual void Exit() = 0;
};

}  // namespace Patterns::Modularity::ScriptableModularSystem
