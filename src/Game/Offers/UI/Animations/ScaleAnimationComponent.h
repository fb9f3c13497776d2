#pragma once
// Scales the target in (from startScale to targetScale; the callback at the tween's start) and out
// (from the current scale to endScale; the callback at its completion), on unscaled time. Running
// tweens of the target are stopped without completing first.
#include "Game/Offers/UI/Animations/AnimationComponent.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace Patterns::Scripts::Offers::Components::Animations {

class ScaleAnimationComponent : public AnimationComponent {
public:
    Engine::Ref<Engine::Transform> target;
    Engine::Vector3 startScale{1.1f, 1.1f, 1.1f};
    Engine::Vector3 targetScale{1.0f, 1.0f, 1.0f};
    Engine::Vector3 endScale{0.7f, 0.7f, 0.7f};
    float duration = 0.3f;

    void FadeIn(Callback callback) override;
    void FadeOut(Callback callback) override;
    // Editor reset: the first child's transform.
    void Reset();
};

}  // namespace Patterns::Scripts::Offers::Components::Animations

ENGINE_TYPE_AS(OffersScaleAnimationComponent,
               Patterns::Scripts::Offers::Components::Animations::ScaleAnimationComponent,
               "Patterns.Scripts.Offers.Components.Animations.ScaleAnimationComponent")
    .Base<Patterns::Scripts::Offers::Components::Animations::AnimationComponent>();
