/*
 * Runs effect copies on one carrier and reports their starts, progress and ends to the effects
 * controller. ApplyEffect and the controller's restart both go through StartEffect, which keeps
 * one running copy per id. Effects leave through DiscardEffect, through replacement or, once
 * complete, through OnFrame. Without a controller the effects still run, but nothing is recorded.
 */
#include "CommonCode/Scriptable/Powerups/EffectsHandlerComponent.h"

#include <exception>

#include "Architecture/Core/AbstractArchitectureManager.h"
#include "CommonCode/Scriptable/Powerups/ContinuousEffect.h"
#include "engine/log/Debug.h"
#include "engine/types/TypeRegistry.h"

namespace Effects::PowerupEffects {

ENGINE_TYPE(EffectsHandlerComponent, "Effects.PowerupEffects.EffectsHandlerComponent");

EffectsController* EffectsHandlerComponent::LiveController() {
    // The lookup result is kept only while the reference is filled; a failed lookup leaves it
    // empty, so the next call tries again.
    if (liveController_) return liveController_.Get();
    auto* root = Architecture::Core::AbstractArchitectureManager::Instance();
    auto* registry = root ? root->ControllersManager() : nullptr;
    if (!registry) return nullptr;
    auto controllers = registry->GetControllers<EffectsController>();
    liveController_ = controllers.empty() ? nullptr : controllers.front();
    return liveController_.Get();
}

std::shared_ptr<Effect> EffectsHandlerComponent::RunningEffect(const std::string& effectId) const {
    // Entries are dereferenced unchecked, so the list must not hold null. StartEffect keeps this
    // by returning before it adds a null copy.
    for (const auto& effect : _effects)
        if (effect->EffectId() == effectId) return effect;
    return nullptr;
}

void EffectsHandlerComponent::ApplyEffect(const std::shared_ptr<Effect>& effect) { StartEffect(effect, false); }

void EffectsHandlerComponent::StartEffect(const std::shared_ptr<Effect>& effect, bool restart) {
    if (!effect) {
        Engine::Debug::LogError("[EffectsHandlerComponent] No effect to start", this);
        return;
    }
    // The passed effect is never run itself, so one asset can be applied repeatedly or on several
    // carriers.
    auto copy = Engine::SettingsAsset::Clone(effect);
    if (!copy) return;  // the asset's class cannot be copied (logged by Clone)
    const std::string id = copy->EffectId();
    // One running copy per id: the earlier one ends first, its record stays for the new one.
    std::shared_ptr<Effect> replaced = RunningEffect(id);
    if (replaced) {
        // Only the base discard is used here. This class's own DiscardEffect would also remove the
        // record and raise OnEffectRemoved, although the id goes on running.
        AbstractEffectHandler::DiscardEffect(replaced);
        replaced->End(this);
    }
    // Listed before Begin, so code run by Begin already finds the copy through RunningEffect; the
    // catch below has to take it off the list again.
    AbstractEffectHandler::ApplyEffect(copy);
    try {
        copy->Begin(this);
    } catch (const std::exception& e) {
        AbstractEffectHandler::DiscardEffect(copy);
        copy->SetHandler(nullptr);
        Engine::Debug::LogError(
            "[EffectsHandlerComponent] Effect \"" + id + "\" failed to start and is dropped: " + e.what(), this);
        // Nothing of that id runs any more: its record goes too.
        if (replaced)
            if (auto* controller = LiveController()) controller->RemoveEffect(this, copy);
        return;
    }
    // Recorded only after Begin succeeded, so a first start that throws leaves no record. The
    // progress of a new record is read from the passed effect, not from the running copy.
    if (auto* controller = LiveController()) controller->AddEffect(this, effect, restart || replaced != nullptr);
}

void EffectsHandlerComponent::DiscardEffect(const std::shared_ptr<Effect>& effect) {
    // An effect that is not listed is ignored, so a second discard of the same object does not end
    // it twice. The comparison is by pointer: pass the running copy, not the asset it came from.
    if (!effect || std::find(_effects.begin(), _effects.end(), effect) == _effects.end()) return;
    AbstractEffectHandler::DiscardEffect(effect);
    effect->End(this);
    if (auto* controller = LiveController()) controller->RemoveEffect(this, effect);
}

void EffectsHandlerComponent::Clear() {
    // Works on a copy of the list, because DiscardEffect changes _effects. An effect already
    // discarded by another one's End is skipped by the check in DiscardEffect.
    const auto running = _effects;
    for (const auto& effect : running) DiscardEffect(effect);
}

void EffectsHandlerComponent::UpdateEffectProgress(ContinuousEffect* effect) {
    if (!effect) return;
    // Matched by carrier and effect id; without a record the controller drops the report.
    if (auto* controller = LiveController())
        controller->UpdateEffectProgress(handlerId, effect->EffectId(), effect->Progress());
}

void EffectsHandlerComponent::OnFrame() {
    // The base step comes first, so an effect that completes in this frame's Execute is also ended
    // in this frame.
    AbstractEffectHandler::OnFrame();
    const auto complete = [](const std::shared_ptr<Effect>& effect) {
        const auto* continuous = dynamic_cast<const ContinuousEffect*>(effect.get());
        return continuous && continuous->IsComplete();
    };
    // Most frames complete nothing; this avoids copying the list then.
    if (std::none_of(_effects.begin(), _effects.end(), complete)) return;
    // The copy keeps the loop valid while entries are dropped, and its shared pointers keep each
    // effect alive until its record is removed.
    const auto running = _effects;
    for (const auto& effect : running) {
        if (!complete(effect)) continue;
        // Still listed: an Execute may have discarded it already.
        if (std::find(_effects.begin(), _effects.end(), effect) == _effects.end()) continue;
        effect->End(this);
        AbstractEffectHandler::DiscardEffect(effect);
        if (auto* controller = LiveController()) controller->RemoveEffect(this, effect);
    }
}

}  // namespace Effects::PowerupEffects
