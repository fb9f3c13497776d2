#pragma once
// Base of the effect carriers: the running effects of one component, and OnExecute raised every frame
// for the continuous ones. While enabled the carrier is listed with the effects controller.
#include <algorithm>
#include <memory>
#include <vector>

#include "Architecture/Core/Components/Component.h"
#include "engine/events/Event.h"

namespace Effects::PowerupEffects {

class EffectsController;
class EffectsHandlerComponent;

template <class T>
class AbstractEffectHandler
    : public Architecture::Core::Components::Component<EffectsController, EffectsHandlerComponent> {
public:
    const std::vector<std::shared_ptr<T>>& Effects() const { return _effects; }

    // Appended unless that object is listed already.
    virtual void ApplyEffect(const std::shared_ptr<T>& effect) {
        if (effect && std::find(_effects.begin(), _effects.end(), effect) == _effects.end()) _effects.push_back(effect);
    }
    virtual void DiscardEffect(const std::shared_ptr<T>& effect) {
        auto it = std::find(_effects.begin(), _effects.end(), effect);
        if (it != _effects.end()) _effects.erase(it);
    }
    void OnFrame() override { OnExecute.Raise(); }

    Engine::Event<> OnExecute;

protected:
    std::vector<std::shared_ptr<T>> _effects;
};

}  // namespace Effects::PowerupEffects
