/*
 * Keeps the records in EffectsModel in step with the effects that carriers run. Carriers report
 * starts, ends and progress through AddEffect, RemoveEffect and UpdateEffectProgress. In the other
 * direction, a registering carrier gets its recorded effects recreated by the factory and started
 * again. Additions and removals are announced by the model, progress changes by this controller's
 * OnEffectUpdated.
 */
#include "CommonCode/Scriptable/Powerups/EffectsController.h"

#include "CommonCode/Scriptable/Powerups/ContinuousEffect.h"
#include "CommonCode/Scriptable/Powerups/EffectDescription.h"
#include "CommonCode/Scriptable/Powerups/EffectsDescriptionController.h"
#include "CommonCode/Scriptable/Powerups/EffectsFactory.h"
#include "CommonCode/Scriptable/Powerups/EffectsHandlerComponent.h"
#include "engine/log/Debug.h"
#include "engine/types/TypeRegistry.h"

namespace Effects::PowerupEffects {

ENGINE_TYPE(EffectsController, "Effects.PowerupEffects.EffectsController");

EffectsHandlers* EffectsController::Components() {
    // Both callbacks capture this, and the aggregator is a member, so the controller owns what
    // calls back into it.
    if (!components_)
        components_ = std::make_unique<EffectsHandlers>([this](EffectsHandlerComponent* h) { OnHandlerAdded(h); },
                                                        [this](EffectsHandlerComponent* h) { OnHandlerRemoved(h); });
    return components_.get();
}

EffectsFactory* EffectsController::Factory() const { return Owner()->GetComponent<EffectsFactory>(); }

EffectsDescriptionController* EffectsController::effectDescription() const {
    return Owner()->GetComponent<EffectsDescriptionController>();
}

void EffectsController::Initialize() {
    ControllerMono::Initialize();
    // Called for its side effect: the aggregator exists from here on even if no carrier has
    // registered yet.
    Components();
    if (!Factory()) Engine::Debug::LogError("Effects Factory Not Found", this);
}

void EffectsController::AddEffect(EffectsHandlerComponent* handler, const std::shared_ptr<Effect>& effect,
                                  bool reuseRecord) {
    EffectsModel* model = Model();
    if (!handler || !effect || !model) return;
    // An existing record keeps its progress: with carrier 0 and an id recorded at 0.5, adding that
    // id again leaves 0.5, whatever progress the passed effect has. reuseRecord only decides
    // whether that is logged.
    if (model->IsExists(handler->HandlerId(), effect->EffectId())) {
        if (!reuseRecord) Engine::Debug::LogError("Trying To Add Existing Effect", this);
        return;
    }
    // A plain effect fails the cast and is recorded with progress 0.
    const auto* continuous = dynamic_cast<const ContinuousEffect*>(effect.get());
    model->Add(handler->HandlerId(), effect->EffectId(), continuous ? continuous->Progress() : 0.0f);
}

void EffectsController::RemoveEffect(EffectsHandlerComponent* handler, const std::shared_ptr<Effect>& effect) {
    if (EffectsModel* model = Model(); model && handler && effect)
        model->Remove(handler->HandlerId(), effect->EffectId());
}

void EffectsController::UpdateEffectProgress(int handlerId, const std::string& effectId, float progress) {
    EffectsModel* model = Model();
    EffectHandlerData* record = model ? model->GetEffectData(handlerId, effectId) : nullptr;
    if (!record) return;
    record->Progress = progress;
    // Listeners get a copy because record points into the model's vector, and a listener that adds
    // or removes a record would leave that pointer dangling.
    const EffectHandlerData updated = *record;
    OnEffectUpdated.Raise(updated);
}

// An unknown carrier id gives an empty list, an empty filter the carrier's whole list. The order
// of the running effects is kept.
std::vector<std::shared_ptr<Effect>> EffectsController::GetEffects(int handlerId, const Filter& filter) {
    EffectsHandlerComponent* handler = Components()->GetEffectHandler(handlerId);
    if (!handler) return {};
    if (!filter) return handler->Effects();
    std::vector<std::shared_ptr<Effect>> out;
    for (const auto& effect : handler->Effects())
        if (filter(effect)) out.push_back(effect);
    return out;
}

std::shared_ptr<Olm::Reusable::Scriptable::Powerups::EffectDescription> EffectsController::GetDescription(
    const EffectHandlerData& record) const {
    auto* descriptions = effectDescription();
    return descriptions ? descriptions->GetDescription(record) : nullptr;
}

void EffectsController::ClearAllEffects() {
    // Touches records only; a running effect whose record is gone reports progress without effect,
    // as UpdateEffectProgress finds nothing to write to.
    if (EffectsModel* model = Model()) model->RemoveAll();
}

void EffectsController::OnHandlerAdded(EffectsHandlerComponent* handler) {
    EffectsModel* model = Model();
    EffectsFactory* factory = Factory();
    // Without a factory nothing restarts, but the records stay in the model.
    if (!handler || !model || !factory) return;
    // GetEffectsData returns copies, so the loop does not depend on the model's vector while
    // effects start and may change it.
    for (const EffectHandlerData& record : model->GetEffectsData(handler->HandlerId())) {
        auto effect = factory->CreateEffect(record.EffectId);
        // An id the factory does not know is logged there; its record is kept and the other
        // records still restart.
        if (!effect) continue;
        // The restarted copy goes on from where the record stands.
        if (auto* continuous = dynamic_cast<ContinuousEffect*>(effect.get())) continuous->SetProgress(record.Progress);
        // Progress has to be set before this call, because StartEffect runs a clone of what it is
        // given. Passing true lets AddEffect find the existing record without logging an error.
        handler->StartEffect(effect, true);
    }
}

void EffectsController::OnHandlerRemoved(EffectsHandlerComponent* handler) {
    // Clear goes through DiscardEffect, which calls back into RemoveEffect for each running
    // effect, so the records go with them. A carrier that no longer exists is not touched.
    if (Engine::Exists(handler)) handler->Clear();
}

}  // namespace Effects::PowerupEffects
