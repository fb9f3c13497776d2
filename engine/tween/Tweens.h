#pragma once
// Making, finding and stopping tweens; the runner that advances them each frame.
#include <functional>
#include <memory>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"

namespace Engine {

class Transform;
class Object;

class Tweens {
public:
    // A float from `from` to `to`, delivered to the setter.
    static TweenHandle Float(float from, float to, float duration, std::function<void(float)> setter);
    // From the getter's value at start to `to`.
    static TweenHandle To(std::function<float()> getter, std::function<void(float)> setter, float to, float duration);
    static TweenHandle ColorTo(std::function<Color()> getter, std::function<void(Color)> setter, const Color& to,
                               float duration);
    // Only the alpha channel of a colour value.
    static TweenHandle Alpha(std::function<float()> getter, std::function<void(float)> setter, float to,
                             float duration);

    // Transform tweens (the transform is the target; the tween stops if it is destroyed).
    static TweenHandle Move(Transform* t, const Vector3& to, float duration);
    static TweenHandle LocalMove(Transform* t, const Vector3& to, float duration);
    static TweenHandle AnchorMove(Transform* t, const Vector2& to, float duration);
    static TweenHandle Scale(Transform* t, const Vector3& to, float duration);
    static TweenHandle Scale(Transform* t, const Vector3& from, const Vector3& to, float duration);

    static std::shared_ptr<Sequence> MakeSequence();

    // Stops every tween of the target; answers how many were stopped.
    static int Kill(const void* target, bool complete = false);
    static bool IsTweening(const void* target);
    static void KillAll(bool complete = false);
    static int ActiveCount();

    // Hands a made tween to the runner (the factories above do this).
    static TweenHandle Run(TweenHandle tween);
};

}  // namespace Engine
