/*
 * Switches pointer blocking on the target canvas group; without a target the calls do nothing.
 */
#include "Game/Offers/UI/Animations/ImageFadeAnimationComponent.h"

#include "engine/tween/Tweens.h"

namespace Patterns::Scripts::Offers::Components::Animations {

// The callback is dropped without being run, so no caller may wait for it here.
void ImageFadeAnimationComponent::FadeIn(Callback /*callback*/) {
    DisableRaycast();
    if (auto* t = target.Get()) Engine::Tweens::Kill(t, false);
}

void ImageFadeAnimationComponent::EnableRaycast() {
    if (auto* t = target.Get()) t->SetBlocksRaycasts(true);
}

void ImageFadeAnimationComponent::DisableRaycast() {
    if (auto* t = target.Get()) t->SetBlocksRaycasts(false);
}

}  // namespace Patterns::Scripts::Offers::Components::Animations
