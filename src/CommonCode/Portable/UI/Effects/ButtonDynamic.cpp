#include "CommonCode/Portable/UI/Effects/ButtonDynamic.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/time/Time.h"

namespace Patterns::Portable::UI::Effects {

void ButtonDynamic::Init(const Engine::Vector2& viewportPosition, Engine::Transform* destination,
                         const Engine::AnimationCurve& speed, Engine::Canvas* canvas, float duration, float scaleStart,
                         float scaleFinish) {
    const Engine::Vector2 size = canvas ? canvas->GetTransform().RectSize() : Engine::Vector2();
    _start = Engine::Vector2(viewportPosition.x * size.x, viewportPosition.y * size.y);
    _finish = destination ? destination->AnchoredPosition() : _start;
    _scaleStart = scaleStart;
    _scaleFinish = scaleFinish;
    _speed = speed;
    _duration = duration;
    _time = 0.0f;
    arrived_ = false;
    GetTransform().SetAnchoredPosition(_start);
}

void ButtonDynamic::OnFrame() {
    if (arrived_) return;
    if (_time >= _duration) {
        arrived_ = true;  // the removal takes effect at the end of the frame
        Arrived.Raise(Owner());
        Engine::Runtime::Current().Destroy(this);
        return;
    }
    const float a = _speed.Evaluate(_time / _duration);
    const float t = std::clamp(a, 0.0f, 1.0f);
    GetTransform().SetAnchoredPosition(
        Engine::Vector2(_start.x + (_finish.x - _start.x) * t, _start.y + (_finish.y - _start.y) * t));
    const float s = _scaleFinish + (1.0f - a) * (_scaleStart - _scaleFinish);
    GetTransform().SetLocalScale(Engine::Vector3(s, s, s));
    _time += Engine::Time::RealDelta();
}

}  // namespace Patterns::Portable::UI::Effects
