#pragma once
// Switches scene objects by graphics quality: while enabled, each quality change to level q raises
// OnSetActive(q >= TargetSettings). It does not look at the level when it is enabled.
#include "engine/core/Component.h"
#include "engine/events/Event.h"

namespace CodeLinked::Settings {

class SettingsApplier : public Engine::Component {
public:
    int TargetSettings = 1;
    Engine::ResponseList<bool> OnSetActive;  // wired in the scene

    void OnEnable() override;
    void OnDisable() override;

private:
    void QualityChanged(int quality);
    Engine::EventToken _token;
};

}  // namespace CodeLinked::Settings
