#include "CommonCode/Portable/UI/Effects/IconDynamic.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/time/Time.h"

namespace Patterns::Portable::UI::Effects {

void IconDynamic::Init(const Effect2DMoveIconArgs& args, Engine::Transform* destination,
                       const Engine::AnimationCurve& speed, Engine::Canvas* canvas, float duration, float scaleFinish) {
    if (_img) _img->SetSprite(args.Icon);
    const Engine::Vector2 size = canvas ? canvas->GetTransform().RectSize() : Engine::Vector2();
    _start = Engine::Vector2(args.ViewportPosition.x * size.x, args.ViewportPosition.y * size.y);
    _finish = destination ? destination->AnchoredPosition() : _start;
    _speed = speed;
    _duration = duration;
    _scaleFinish = scaleFinish;
    _enable = true;
    _time = 0.0f;
    GetTransform().SetAnchoredPosition(_start);
}

void IconDynamic::OnFrame() {
    if (!_enable) return;
    if (_time >= _duration) {
        _enable = false;
        Arrived.Raise(Owner());
        return;
    }
    const float a = _speed.Evaluate(_time / _duration);
    // The position follows elapsed seconds (arriving after one second); the scale follows the curve.
    const float t = std::clamp(_time, 0.0f, 1.0f);
    GetTransform().SetAnchoredPosition(
        Engine::Vector2(_start.x + (_finish.x - _start.x) * t, _start.y + (_finish.y - _start.y) * t));
    const float s = _scaleFinish + (1.0f - a) * (1.0f - _scaleFinish);
    GetTransform().SetLocalScale(Engine::Vector3(s, s, s));
    _time += Engine::Time::Delta();
}

}  // namespace Patterns::Portable::UI::Effects
