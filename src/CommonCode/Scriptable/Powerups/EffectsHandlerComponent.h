#pragma once
// The carrier of effects, identified by `handlerId` (the player's is 0).
//
// - ApplyEffect(asset): a copy of the asset runs here. At most one copy per effect id runs: a copy of
//   the same id already running is ended and dropped first, and the record follows the new copy. A
//   copy whose start throws is logged with its id and dropped (not listed, no record); the others go
//   on. The controller then records it (see EffectsController::AddEffect).
// - Every frame: OnExecute (each continuous effect's Execute), then every completed continuous effect
//   is ended, dropped and its record removed. Plain effects stay until discarded.
// - DiscardEffect(running): dropped, ended, its record removed. Clear(): all of them.
// - Disabled: Clear() through the controller's remove callback; enabled: the controller restarts the
//   effects recorded for this handler id with their recorded progress.
#include <memory>
#include <string>

#include "CommonCode/Scriptable/Powerups/AbstractEffectHandler.h"
#include "CommonCode/Scriptable/Powerups/EffectsController.h"
#include "engine/core/Ref.h"

namespace Effects::PowerupEffects {

class ContinuousEffect;

class EffectsHandlerComponent : public AbstractEffectHandler<Effect> {
public:
    int HandlerId() const { return handlerId; }

    void ApplyEffect(const std::shared_ptr<Effect>& effect) override;
    void DiscardEffect(const std::shared_ptr<Effect>& effect) override;
    void Clear();
    void UpdateEffectProgress(ContinuousEffect* effect);
    // The running copy of that id, or none.
    std::shared_ptr<Effect> RunningEffect(const std::string& effectId) const;

    void OnFrame() override;

    // Editor-set.
    int handlerId = 0;

private:
    friend class EffectsController;
    // `restart`: the controller restarts a recorded effect (its record is reused without an error).
    void StartEffect(const std::shared_ptr<Effect>& effect, bool restart);
    // The registered controller: looked up again whenever the held handle reads empty.
    EffectsController* LiveController();

    Engine::Ref<EffectsController> liveController_;
};

}  // namespace Effects::PowerupEffects
