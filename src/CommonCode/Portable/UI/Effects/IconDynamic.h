#pragma once
// The flying icon: moves from its start to the destination in one second of game time, shrinking
// by the curve over the whole duration, then reports its arrival once.
#include <memory>

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "CommonCode/Portable/UI/Effects/IEffect2DArgs.h"

namespace Patterns::Portable::UI::Effects {

class IconDynamic : public Engine::Component {
public:
    Engine::Ref<Engine::Image> _img;
    Engine::Event<Engine::SceneObject*> Arrived;

    void Init(const Effect2DMoveIconArgs& args, Engine::Transform* destination, const Engine::AnimationCurve& speed,
              Engine::Canvas* canvas, float duration, float scaleFinish);
    bool Moving() const { return _enable; }

    void OnFrame() override;
    void OnDestroyed() override { Arrived.Clear(); }

private:
    float _duration = 1.0f;
    Engine::Vector2 _start;
    Engine::Vector2 _finish;
    Engine::AnimationCurve _speed;
    float _scaleFinish = 0.4f;
    float _time = 0.0f;
    bool _enable = false;
};

}  // namespace Patterns::Portable::UI::Effects
