#pragma once
// A fill image driven by a float event asset: hidden at 0, faded in over half a second when it
// becomes visible.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "CommonCode/Scriptable/ScriptableEvents/FloatScriptableEvent.h"

class ProgressUIIndicator : public Engine::Component {
public:
    static constexpr float FadeSeconds = 0.5f;

    // Editor-set.
    Engine::Ref<Engine::Image> _progressImage;
    std::shared_ptr<Effects::ScriptableEvents::FloatScriptableEvent> ProgressEvent;
    Engine::Color _defaultColor = Engine::Color::White();

    void ProcessProgress(float fill);

    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::EventToken subscription_;
};
