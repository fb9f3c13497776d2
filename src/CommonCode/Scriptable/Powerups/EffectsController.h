#pragma once
// The scene controller of the effects: the carriers (Components), the factory and the descriptions on
// its own object, and the records in its model.
//
// - AddEffect(carrier, effect): a new record (progress of a continuous effect, else 0) raising
//   OnEffectAdded; when one exists it is kept, and a start that is neither a replacement of a running
//   copy nor a restart logs "Trying To Add Existing Effect".
// - RemoveEffect / UpdateEffectProgress: on the record of that carrier and id; none: nothing.
// - A carrier that registers restarts its recorded effects with the recorded progress; one that
//   leaves ends its effects and drops their records.
// - ClearAllEffects(): every record removed (announced); running effects are left alone.
// Without an EffectsFactory on its object: "Effects Factory Not Found" at initialization.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Architecture/Core/Controller/ControllerMono.h"
#include "CommonCode/Scriptable/Powerups/Effect.h"
#include "CommonCode/Scriptable/Powerups/EffectsHandlers.h"
#include "CommonCode/Scriptable/Powerups/EffectsModel.h"
#include "engine/events/Event.h"

namespace Olm::Reusable::Scriptable::Powerups {
class EffectDescription;
}

namespace Effects::PowerupEffects {

class EffectsFactory;
class EffectsDescriptionController;
class EffectsHandlerComponent;

class EffectsController : public Architecture::Core::Controller::ControllerMono<EffectsModel> {
public:
    using Filter = std::function<bool(const std::shared_ptr<Effect>&)>;

    // Made on first use, so a carrier enabled before initialization still registers.
    EffectsHandlers* Components();
    EffectsFactory* Factory() const;
    EffectsDescriptionController* effectDescription() const;

    void AddEffect(EffectsHandlerComponent* handler, const std::shared_ptr<Effect>& effect, bool reuseRecord = false);
    void RemoveEffect(EffectsHandlerComponent* handler, const std::shared_ptr<Effect>& effect);
    void UpdateEffectProgress(int handlerId, const std::string& effectId, float progress);
    std::vector<std::shared_ptr<Effect>> GetEffects(int handlerId, const Filter& filter = nullptr);
    std::shared_ptr<Olm::Reusable::Scriptable::Powerups::EffectDescription> GetDescription(
        const EffectHandlerData& record) const;
    void ClearAllEffects();

    void Initialize() override;
    void Subscribe() override { ControllerMono::Subscribe(); }
    void Unsubscribe() override { ControllerMono::Unsubscribe(); }

    Engine::Event<const EffectHandlerData&> OnEffectUpdated;

private:
    void OnHandlerAdded(EffectsHandlerComponent* handler);
    void OnHandlerRemoved(EffectsHandlerComponent* handler);

    std::unique_ptr<EffectsHandlers> components_;
};

}  // namespace Effects::PowerupEffects
