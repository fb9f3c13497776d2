#pragma once
// The full-screen effects switch: while enabled, each applied settings record switches the global
// effects on exactly when its PostProcessing is set. The stealth volume is switched by the player's
// crouch (SetStealthVolume). A scene singleton.
#include "CodeLinked/Settings/SettingsData.h"
#include "CommonCode/Patterns/Singletons/SingletonMono.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/render/PostProcessVolume.h"

namespace CodeLinked::Optimization {

class PostProcessManager : public Patterns::Portable::Singletons::SingletonMono<PostProcessManager> {
public:
    // Set in the scene.
    Engine::Ref<Engine::PostProcessVolume> _globalGameEffects;
    Engine::Ref<Engine::PostProcessVolume> _stealthVolume;

    // Enables the stealth volume exactly when `state` (nothing without one).
    void SetStealthVolume(bool state);

    void OnEnable() override;
    void OnDisable() override;

private:
    void SettingsApplied(const Settings::SettingsData& settings);
    void QualityChanged(int quality);
    Engine::EventToken _settingsToken;
    Engine::EventToken _qualityToken;
};

}  // namespace CodeLinked::Optimization
