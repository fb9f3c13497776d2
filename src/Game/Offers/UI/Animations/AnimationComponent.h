#pragma once
// An open/close animation of an offer screen. The callback (possibly none) runs when the subclass
// says.
#include <functional>

#include "engine/core/Component.h"
#include "engine/types/TypeRegistry.h"

namespace Patterns::Scripts::Offers::Components::Animations {

class AnimationComponent : public Engine::Component {
public:
    using Callback = std::function<void()>;
    virtual void FadeIn(Callback callback) = 0;
    virtual void FadeOut(Callback callback) = 0;
};

}  // namespace Patterns::Scripts::Offers::Components::Animations

ENGINE_TYPE_AS(OffersAnimationComponent, Patterns::Scripts::Offers::Components::Animations::AnimationComponent,
               "Patterns.Scripts.Offers.Components.Animations.AnimationComponent");
