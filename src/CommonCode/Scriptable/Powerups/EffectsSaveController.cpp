/*
 * Writes the effect records as JSON when the game saves and starts the recorded effects when it
 * loads. The event subscriptions live from OnEnable to OnDisable. Saving reads the model directly,
 * while loading goes through the effects controller found in Inject, so that each effect really
 * runs on its carrier and is recorded by the usual path.
 */
#include "CommonCode/Scriptable/Powerups/EffectsSaveController.h"

#include "Architecture/Core/Controller/ControllersManager.h"
#include "CommonCode/Scriptable/Powerups/ContinuousEffect.h"
#include "CommonCode/Scriptable/Powerups/EffectsFactory.h"
#include "CommonCode/Scriptable/Powerups/EffectsHandlerComponent.h"
#include "Game/Core/DataBase/DataBaseManager.h"
#include "Game/Core/SaveSystems/SaveController.h"
#include "engine/log/Debug.h"
#include "engine/serialization/JsonSerializer.h"
#include "engine/types/TypeRegistry.h"

namespace Effects::PowerupEffects {

ENGINE_TYPE(EffectsSaveController, "Effects.PowerupEffects.EffectsSaveController");

using Patterns::SaveSystems::SaveController;

void EffectsSaveController::Inject() {
    ControllerMono::Inject();
    if (auto* registry = ControllersManager()) {
        // The first registered controller is used. Without one the reference stays empty and
        // loading starts nothing, while saving still works through Model().
        auto controllers = registry->GetControllers<EffectsController>();
        effectsController_ = controllers.empty() ? nullptr : controllers.front();
    }
}

void EffectsSaveController::OnEnable() {
    // The tokens are kept because OnDisable needs them to remove exactly these handlers.
    onSave_ = SaveController::OnSave().Add(this, &EffectsSaveController::OnSaveHandler);
    onLoad_ = SaveController::OnLoad().Add(this, &EffectsSaveController::OnLoadHandler);
}

void EffectsSaveController::OnDisable() {
    SaveController::OnSave().Remove(onSave_);
    SaveController::OnLoad().Remove(onLoad_);
}

// The slot number is unused; the text goes to the prefs that DataBasePrefs returns at the time of
// the save.
void EffectsSaveController::OnSaveHandler(int /*slot*/) {
    auto* model = Model();
    auto prefs = Game::DataBase::DataBaseManager::DataBasePrefs();
    if (!model || !prefs) return;
    const auto data = model->Data();
    // Missing data is written as an empty record set, so the key does not keep effects from an
    // earlier save.
    prefs->WriteKey(SaveKey, Engine::JsonSerializer::Serialize(data ? *data : EffectsModelData{}));
}

void EffectsSaveController::OnLoadHandler(int /*slot*/) {
    auto prefs = Game::DataBase::DataBaseManager::DataBasePrefs();
    // No key means nothing was stored: nothing is started, and effects already running go on.
    if (!prefs || !prefs->HasKey(SaveKey)) return;
    const auto text = prefs->GetKey<std::string>(SaveKey);
    if (text.empty()) return;
    auto data = Engine::JsonSerializer::Deserialize<EffectsModelData>(text);
    if (!data) {
        Engine::Debug::LogError(
            std::string("[EffectsSaveController] ") + SaveKey + " is not readable, no effect restored: " + data.Error(),
            this);
        return;
    }
    ProcessDataLoaded(data.Value());
}

// Only adds effects and ends none. With records A at 0.4 and B at 0, and A already running on the
// carrier, A is skipped and B is started.
void EffectsSaveController::ProcessDataLoaded(const EffectsModelData& data) {
    auto* controller = effectsController();
    if (!controller) return;
    for (const auto& record : data.HandlerEffects()) {
        auto* carrier = controller->Components()->GetEffectHandler(record.HandlerId);
        // One record that cannot be started does not stop the rest.
        if (!carrier) continue;
        // Restored already when the carrier registered: a second copy would count twice.
        if (carrier->RunningEffect(record.EffectId)) continue;
        auto* factory = controller->Factory();
        auto effect = factory ? factory->CreateEffect(record.EffectId) : nullptr;
        if (!effect) continue;
        // Must precede ApplyEffect, which clones this object for running and takes a new record's
        // progress from it; set afterwards, the record would not start at the stored value.
        if (auto* continuous = dynamic_cast<ContinuousEffect*>(effect.get())) continuous->SetProgress(record.Progress);
        carrier->ApplyEffect(effect);
    }
}

}  // namespace Effects::PowerupEffects
