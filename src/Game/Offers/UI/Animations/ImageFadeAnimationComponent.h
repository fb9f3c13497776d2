#pragma once
// The fade half of an offer screen's animation. Only the raycast switch acts: FadeIn lets pointers
// through the target and stops its tweens without completing; FadeOut does nothing. The fade values
// are kept for the editor.
#include "Game/Offers/UI/Animations/AnimationComponent.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"

namespace Patterns::Scripts::Offers::Components::Animations {

class ImageFadeAnimationComponent : public AnimationComponent {
public:
    Engine::Ref<Engine::CanvasGroup> target;
    float startFade = 0.0f;
    float endFade = 1.0f;
    Engine::AnimationCurve fadeCurve;
    float duration = 0.6f;

    void FadeIn(Callback callback) override;
    void FadeOut(Callback) override {}
    void EnableRaycast();
    void DisableRaycast();
};

}  // namespace Patterns::Scripts::Offers::Components::Animations

ENGINE_TYPE_AS(OffersImageFadeAnimationComponent,
               Patterns::Scripts::Offers::Components::Animations::ImageFadeAnimationComponent,
               "Patterns.Scripts.Offers.Components.Animations.ImageFadeAnimationComponent")
    .Base<Patterns::Scripts::Offers::Components::Animations::AnimationComponent>();
