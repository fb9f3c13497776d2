#pragma once
// The HUD panel of the entity the player hits: its name and its health bar.
//
// - `SetName(displayName)`: when the name text exists, the text of `displayName` in the category
//   "Target." (a missing text shows the key).
// - `SetTracking(metric)`: shows the indicator's object and lets it track the metric; the panel hides
//   3 seconds of game time later (a later call starts the wait again). The wait runs on the shared
//   routine runner, so it goes on while this object is switched off.
// - Enabling hides the panel. Nothing here shows the panel itself.
#include <memory>
#include <string>

#include "CommonCode/Patterns/Singletons/SingletonMono.h"
#include "CommonCode/Scriptable/Metrics/SerializedMetric.h"
#include "Game/UI/MetricUIIndicator.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Text.h"

namespace Game::UI {

class TargetInfoUIController : public Patterns::Portable::Singletons::SingletonMono<TargetInfoUIController> {
public:
    static constexpr const char* Category = "Target.";
    static constexpr double HideSeconds = 3.0;

    TargetInfoUIController() = default;
    // Scene data only: a copy has no hide wait running.
    TargetInfoUIController(const TargetInfoUIController& other);

    void SetName(const std::string& displayName);
    void SetTracking(std::shared_ptr<SerializedMetric> metric);
    void SetActive(bool value);

    void OnEnable() override { SetActive(false); }

    // Scene data.
    Engine::Ref<Engine::SceneObject> _panel;
    Engine::Ref<MetricUIIndicator> _uiIndicator;
    Engine::Ref<Engine::Text> _nameText;

private:
    Engine::RoutineHandle _disable;
};

}  // namespace Game::UI
