#pragma once
// A flying button: moves along the curve from its start to the destination on unscaled time while
// its scale goes from the start scale to the end scale, then reports its arrival and removes itself.
#include "engine/animation/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/events/Event.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Canvas.h"

namespace Patterns::Portable::UI::Effects {

class ButtonDynamic : public Engine::Component {
public:
    Engine::Event<Engine::SceneObject*> Arrived;

    void Init(const Engine::Vector2& viewportPosition, Engine::Transform* destination,
              const Engine::AnimationCurve& speed, Engine::Canvas* canvas, float duration, float scaleStart,
              float scaleFinish);

    void OnFrame() override;
    void OnDestroyed() override { Arrived.Clear(); }

private:
    float _duration = 3.0f;
    Engine::Vector2 _start;
    Engine::Vector2 _finish;
    Engine::AnimationCurve _speed;
    float _scaleStart = 1.0f;
    float _scaleFinish = 1.0f;
    float _time = 0.0f;
    bool arrived_ = false;
};

}  // namespace Patterns::Portable::UI::Effects
