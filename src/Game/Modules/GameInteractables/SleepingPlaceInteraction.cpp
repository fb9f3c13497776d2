/*
 * Offers sleep at a sleeping place and asks for confirmation before it starts. Use makes sure a
 * dialog host exists and then runs ShowDialog, whose action calls Invoke on the bound place.
 * Initialize settles which place that is, and IsActive reads the same binding to withdraw the
 * option during a sleep.
 */
#include "Game/Modules/GameInteractables/SleepingPlaceInteraction.h"

#include "CommonCode/Portable/Extensions/TransformExtensions.h"
#include "Dialogue/GameDialog.h"
#include "Dialogue/GameDialogInstance.h"
#include "Game/Modules/GameInteractables/SleepingPlaceModule.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Interaction::GameInteractables {

ENGINE_TYPE(SleepingPlaceInteraction, "Game.Interaction.GameInteractables.SleepingPlaceInteraction")
    .Base<Game::Interaction::InteractableModule>();

bool SleepingPlaceInteraction::IsActive() {
    if (!InteractionObject::IsActive()) return false;
    SleepingPlaceModule* place = Entity();
    // An option with no bound place stays active; its dialog still opens, but confirming does
    // nothing.
    return !place || !place->IsSleeping();
}

void SleepingPlaceInteraction::Initialize(Engine::Component* owner) {
    // An owner that already is a sleeping place is kept. For another owner, or null, the search
    // goes up from this object, and if it finds none the given owner is passed on unchanged.
    if (!dynamic_cast<SleepingPlaceModule*>(owner))
        if (auto* place = Owner()->GetComponentInParent<SleepingPlaceModule>()) owner = place;
    InteractionObject::Initialize(owner);
}

void SleepingPlaceInteraction::OnEnable() {
    InteractionObject::OnEnable();
    Extensions::TransformExtensions::SetLayerRecursive(Owner(), InteractableLayer);
}

void SleepingPlaceInteraction::Use() {
    if (Dialogue::GameDialogInstance::HasInstance()) {
        ShowDialog();
        return;
    }
    // ShowDialog needs the host's instance, so it waits for the creation callback; the Ref covers
    // the option being destroyed meanwhile.
    Dialogue::GameDialogInstance::CreateInstance(this, [option = Engine::Ref<SleepingPlaceInteraction>(this)] {
        if (auto* self = option.Get()) self->ShowDialog();
    });
}

void SleepingPlaceInteraction::ShowDialog() {
    auto* host = Dialogue::GameDialogInstance::Instance();
    auto* dialog = host ? host->GetDialog(Dialogue::GameDialog::Size::Small) : nullptr;
    if (!dialog) return;
    dialog->SetActive(true);
    dialog->SetInfo(Title, Message, true);
    dialog->SetActions(
        [place = Engine::Ref<SleepingPlaceModule>(Entity())] {
            if (auto* module = place.Get()) module->Invoke();
        },
        nullptr);
}

}  // namespace Game::Interaction::GameInteractables
