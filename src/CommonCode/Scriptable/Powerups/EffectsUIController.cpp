/*
 * Shows one UI slot per effect record of the carrier handlerId. Initialize builds the slots from
 * the existing records, then the model's add and remove events and the controller's progress event
 * keep them current. slots_ links each spawned slot to its effect id, which is how later events
 * find it. An effect replaced by a new copy keeps its record, so its slot stays too.
 */
#include "CommonCode/Scriptable/Powerups/EffectsUIController.h"

#include "CommonCode/Portable/UI/UISlot/DescriptionUIModule.h"
#include "CommonCode/Portable/UI/UISlot/ImageFillUIModule.h"
#include "CommonCode/Portable/UI/UISlot/Modules/BackgroundUIModule.h"
#include "CommonCode/Scriptable/Powerups/EffectDescription.h"
#include "engine/core/SceneObject.h"
#include "engine/types/TypeRegistry.h"

namespace Effects::PowerupEffects {

ENGINE_TYPE(EffectsUIController, "Effects.PowerupEffects.EffectsUIController");

using Patterns::Portable::UI::UISlot::DescriptionUIModule;
using Patterns::Portable::UI::UISlot::ImageFillUIModule;
using Patterns::Portable::UI::UISlot::Modules::BackgroundUIModule;

// Uses the effects controller's model, so the slots show the same records the carriers report to.
EffectsModel* EffectsUIController::Model() const {
    EffectsController* controller = Controller();
    return controller ? controller->Model() : nullptr;
}

void EffectsUIController::Initialize() {
    UIController::Initialize();
    // Old slots and their entries go before the rebuild; otherwise a repeated Initialize would
    // show every effect twice.
    if (auto* spawner = _spawner.Get()) spawner->DespawnAll();
    slots_.clear();
    if (EffectsModel* model = Model())
        for (const EffectHandlerData& record : model->GetEffectsData(handlerId)) CreateSlot(record);
}

void EffectsUIController::Subscribe() {
    UIController::Subscribe();
    EffectsController* controller = Controller();
    EffectsModel* model = Model();
    // Subscribes to all three events or to none.
    if (!controller || !model) return;
    added_ = model->OnEffectAdded.Add(this, &EffectsUIController::CreateSlot);
    removed_ = model->OnEffectRemoved.Add(this, &EffectsUIController::RemoveSlot);
    updated_ = controller->OnEffectUpdated.Add(this, &EffectsUIController::UpdateFill);
}

void EffectsUIController::Unsubscribe() {
    UIController::Unsubscribe();
    // Model and controller are looked up again and checked separately, as either may be gone by
    // now.
    if (EffectsModel* model = Model()) {
        model->OnEffectAdded.Remove(added_);
        model->OnEffectRemoved.Remove(removed_);
    }
    if (EffectsController* controller = Controller()) controller->OnEffectUpdated.Remove(updated_);
}

// Comparing the effect id alone is enough, because CreateSlot admits only records of this carrier
// and the model keeps one per carrier and id. Entries whose slot no longer exists are passed over.
EffectsUIController::SimpleUISlot* EffectsUIController::FindSlot(const EffectHandlerData& record) const {
    for (const auto& [slot, effectId] : slots_)
        if (slot && effectId == record.EffectId) return slot.Get();
    return nullptr;
}

void EffectsUIController::CreateSlot(const EffectHandlerData& record) {
    auto* spawner = _spawner.Get();
    // The model announces records of every carrier; those of others are ignored here.
    if (record.HandlerId != handlerId || !spawner) return;
    auto* slot = dynamic_cast<SimpleUISlot*>(spawner->Spawn());
    if (!slot) return;
    // Registered before the description lookup, so a slot without a description still gets fill
    // updates and is removed with its record.
    slots_.emplace_back(slot, record.EffectId);
    // Has to come before the modules are set up, so that it cannot undo what is set below.
    slot->Clear();
    slot->FirstOrCreate<ImageFillUIModule>()->SetFill(record.Progress);
    EffectsController* controller = Controller();
    auto description = controller ? controller->GetDescription(record) : nullptr;
    // Without a description the slot shows only the fill: no name, icon or click callback is set.
    if (!description) return;
    if (auto* text = slot->TextModule()) text->SetTextValue(description->Name());
    slot->FirstOrCreate<DescriptionUIModule>()->SetDescription(description->Description());
    if (auto* button = slot->ButtonModule())
        button->SetCallback([this](SimpleUISlot* s, const std::any& d) { OnSlotClick(s, d); }, record);
    if (auto* image = slot->ImageModule()) {
        image->SetSprite(description->Icon());
        image->SetColor(Engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    }
}

void EffectsUIController::UpdateFill(const EffectHandlerData& record) {
    if (record.HandlerId != handlerId) return;
    // The progress is passed on unscaled: a record at 0.4 calls SetFill(0.4). An effect without a
    // slot is ignored.
    if (SimpleUISlot* slot = FindSlot(record)) slot->FirstOrCreate<ImageFillUIModule>()->SetFill(record.Progress);
}

void EffectsUIController::RemoveSlot(const EffectHandlerData& record) {
    if (record.HandlerId != handlerId) return;
    SimpleUISlot* slot = FindSlot(record);
    // Also sweeps out entries whose slot no longer exists. If FindSlot gave null, only those go;
    // slots of other effects stay.
    std::erase_if(slots_, [slot](const auto& entry) { return !entry.first || entry.first.Get() == slot; });
    // Despawned after its entry is erased, so slots_ does not refer to a slot handed back to the
    // spawner.
    if (slot && _spawner) _spawner->Despawn(slot);
}

void EffectsUIController::OnSlotClick(SimpleUISlot* slot, const std::any& data) {
    // The cast needs exactly the type stored by CreateSlot; any other content gives null and the
    // click does nothing.
    const auto* record = std::any_cast<EffectHandlerData>(&data);
    if (!slot || !record) return;
    if (auto* background = slot->Get<BackgroundUIModule>(); background && background->BackgroundImage()) {
        Engine::SceneObject* object = background->BackgroundImage()->Owner();
        // Each click flips the background, so a second click restores the earlier state.
        object->SetActive(!object->ActiveSelf());
    }
    EffectsController* controller = Controller();
    auto description = controller ? controller->GetDescription(*record) : nullptr;
    // Uses Get, not FirstOrCreate: a click refreshes an existing description module but does not
    // add one.
    if (auto* module = slot->Get<DescriptionUIModule>(); module && description)
        module->SetDescription(description->Description());
}

}  // namespace Effects::PowerupEffects
