#pragma once
// Carries the running effects of a slot from one load to the next under the slot key
// "PLAYER_EFFECTS_DATA": the effects model's records as JSON
// ({"HandlerEffects":[{"HandlerId","EffectId","Progress"}]}), written on every save and read on
// every load.
//
// Load, for each record in order: its carrier (none: skipped), skipped when that effect already runs
// there (the carrier's registration restarted it), a copy from the factory (an unknown id: skipped),
// the recorded progress for a continuous effect, then started on the carrier. So each effect runs
// once per carrier after any load. A text that is not valid JSON is logged and the step skipped;
// the next save writes the current records again.
#include <string>

#include "Architecture/Core/Controller/ControllerMono.h"
#include "CommonCode/Scriptable/Powerups/EffectsController.h"
#include "CommonCode/Scriptable/Powerups/EffectsModel.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

namespace Effects::PowerupEffects {

class EffectsSaveController : public Architecture::Core::Controller::ControllerMono<EffectsModel> {
public:
    static constexpr const char* SaveKey = "PLAYER_EFFECTS_DATA";

    // The base step, then the effects controller from the controller registry.
    void Inject() override;
    void OnEnable() override;
    void OnDisable() override;

    virtual void OnSaveHandler(int slot);
    virtual void OnLoadHandler(int slot);
    void ProcessDataLoaded(const EffectsModelData& data);

    EffectsController* effectsController() const { return effectsController_.Get(); }

private:
    Engine::Ref<EffectsController> effectsController_;
    Engine::EventToken onSave_, onLoad_;
};

}  // namespace Effects::PowerupEffects
