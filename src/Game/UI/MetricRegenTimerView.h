#pragma once
// Shows how long a metric needs to reach its next whole unit at `regenSpeed` units per second, as
// "m:ss" (whole seconds, rounded up).
#include <memory>
#include <string>

#include "CommonCode/Scriptable/Metrics/SerializedMetric.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace Game::UI {

class MetricRegenTimerView : public Engine::Component {
public:
    // Seconds until the value reaches its next whole unit.
    float Remaining() const;
    static std::string Format(float seconds);

    void OnFrame() override;

    // Scene data.
    float regenSpeed = 0.0055555557f;
    std::shared_ptr<SerializedMetric> _metric;
    Engine::Ref<Engine::Text> _text;
};

}  // namespace Game::UI
