#pragma once
// Runs every entry's FadeIn or FadeOut in array order, each with the same callback (so it runs once
// per entry that runs it). The type is kept for the editor; entries always run one after another.
#include <vector>

#include "Game/Offers/UI/Animations/AnimationComponent.h"
#include "engine/core/Ref.h"

namespace Patterns::Scripts::Offers::Components::Animations {

class CompositeAnimationComponent : public Engine::Component {
public:
    enum class AnimationType : std::int32_t { Sequential = 0, Parallel = 1 };
    AnimationType animationType = AnimationType::Sequential;
    std::vector<Engine::Ref<AnimationComponent>> animations;

    void FadeIn(const AnimationComponent::Callback& callback) {
        for (auto& a : animations)
            if (auto* animation = a.Get()) animation->FadeIn(callback);
    }
    void FadeOut(const AnimationComponent::Callback& callback) {
        for (auto& a : animations)
            if (auto* animation = a.Get()) animation->FadeOut(callback);
    }
    void Reset() {}
};

}  // namespace Patterns::Scripts::Offers::Components::Animations

ENGINE_TYPE_AS(OffersCompositeAnimationComponent,
               Patterns::Scripts::Offers::Components::Animations::CompositeAnimationComponent,
               "Patterns.Scripts.Offers.Components.Animations.CompositeAnimationComponent");
