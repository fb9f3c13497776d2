/*
 * Plays scale tweens on the target, stopping earlier ones first so that two never write the same
 * scale. Without a target the callback runs at once, so a caller waiting for it still goes on.
 */
#include "Game/Offers/UI/Animations/ScaleAnimationComponent.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"

namespace Patterns::Scripts::Offers::Components::Animations {

void ScaleAnimationComponent::FadeIn(Callback callback) {
    Engine::Transform* t = target.Get();
    if (!t) {
        if (callback) callback();
        return;
    }
    Engine::Tweens::Kill(t, false);
    auto tween = Engine::Tweens::Scale(t, startScale, targetScale, duration);
    tween->SetUnscaled(true);
    if (callback) tween->OnStart(std::move(callback));
}

void ScaleAnimationComponent::FadeOut(Callback callback) {
    Engine::Transform* t = target.Get();
    if (!t) {
        if (callback) callback();
        return;
    }
    Engine::Tweens::Kill(t, false);
    auto tween = Engine::Tweens::Scale(t, endScale, duration);
    tween->SetUnscaled(true);
    if (callback) tween->OnComplete(std::move(callback));
}

void ScaleAnimationComponent::Reset() {
    Engine::Transform& own = Owner()->GetTransform();
    // With no children the target becomes null, and both fades then just run their callback.
    target = own.ChildCount() > 0 ? own.GetChild(0) : nullptr;
}

}  // namespace Patterns::Scripts::Offers::Components::Animations
