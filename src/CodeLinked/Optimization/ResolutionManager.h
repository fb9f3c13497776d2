#pragma once
// Dynamic resolution: while enabled it follows the 3-second frame counter and moves the render
// pipeline's render scale towards the value that would give ProductivityEdge frames per second, by
// at most 0.1 per measurement, ignoring changes of 0.05 or less, within 0.6..1, and never while the
// scene loader is loading. Without a pipeline asset in Rendering the scale is tracked, not applied.
// A scene singleton.
#include <memory>

#include "CodeLinked/Optimization/FramesCounterSubscription.h"
#include "CodeLinked/Optimization/ScreenController.h"
#include "CommonCode/Patterns/Singletons/SingletonMono.h"
#include "engine/events/Event.h"

namespace Engine {
class RenderPipelineAsset;
class Slider;
}  // namespace Engine

namespace CodeLinked::Optimization {

class ResolutionManager : public Patterns::Portable::Singletons::SingletonMono<ResolutionManager> {
public:
    static constexpr float _minStep = 0.05f;
    static constexpr float _maxStep = 0.1f;
    static constexpr float _min = 0.6f;
    static constexpr float _max = 1.0f;
    static constexpr float MeasurePeriod = 3.0f;  // the counter it follows

    // Set in the scene.
    std::shared_ptr<Engine::RenderPipelineAsset> Rendering;
    float ProductivityEdge = 30.0f;  // the frame rate aimed at

    Optimization::ScreenController& ScreenController() { return _screenController; }

    bool IsEnabled() const { return _isEnabled; }
    // Off resets the scale to 1 and applies it at once; on only stores the flag.
    void SetIsEnabled(bool value);

    // The scale clamped to 0.6..1.
    float Scale() const;
    // The stepped update: the target clamped to 0.6..1.05, a step above 0.1 cut to 0.1, a change of
    // 0.05 or less ignored; else stored clamped to 0.6..1 and applied.
    void SetScale(float value);

    // Applies the current scale (the argument is not used).
    void UpdateResolution(float scale);
    void UpdateResolution(Engine::Slider* slider);
    // The current scale when enabled, else 1.
    void Initialize();

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnFpsChanged(int fps);
    void Apply(float scale);

    Optimization::ScreenController _screenController;
    bool _isEnabled = true;
    float _scale = 1.0f;
    FramesCounterSubscription _counter;
};

}  // namespace CodeLinked::Optimization
