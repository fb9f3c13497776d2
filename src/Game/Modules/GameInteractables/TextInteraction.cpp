/*
 * Shows a sign's text in the large dialog and reports when the player closes it. SetAction stores
 * the entity and callback beforehand; Use reaches Show directly or once the dialog host has been
 * created, and the close button leads to InvokeCallback, which passes the stored entity on.
 */
#include "Game/Modules/GameInteractables/TextInteraction.h"

#include "Dialogue/GameDialog.h"
#include "Dialogue/GameDialogInstance.h"
#include "Game/Modules/GameInteractables/SignComponent.h"
#include "Systems/Localization/LocalizationController.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Interaction::GameInteractables {

using Systems::Localization::LocalizationController;

ENGINE_TYPE(TextInteraction, "Game.Interaction.GameInteractables.TextInteraction")
    .Base<Game::Interaction::InteractableModule>()
    .Field("Text", &TextInteraction::Text)
    .Field("Sign", &TextInteraction::Sign);

std::string TextInteraction::SignKey(int signId) { return "Sign.Sign_" + std::to_string(signId); }

void TextInteraction::SetAction(Patterns::ECS::GameEntity* entity, SignCallback callback) {
    _entity = entity;
    _signInteraction = std::move(callback);
}

void TextInteraction::Use() {
    if (Dialogue::GameDialogInstance::HasInstance()) {
        Show(true);
        return;
    }
    // Show needs the host, so it runs from the creation callback, and the Ref skips it if the
    // option is gone by then.
    Dialogue::GameDialogInstance::CreateInstance(this, [option = Engine::Ref<TextInteraction>(this)] {
        if (auto* self = option.Get()) self->Show(true);
    });
}

void TextInteraction::Show(bool state) {
    auto* host = Dialogue::GameDialogInstance::Instance();
    auto* dialog = host ? host->GetDialog(Dialogue::GameDialog::Size::Large) : nullptr;
    if (!dialog) return;
    dialog->SetActive(state);
    // Hiding ends here: the texts and button actions of the dialog are left as they were.
    if (!state) return;
    std::string message;
    // An unset Sign skips the lookup and goes straight to the label; with no label either, the
    // message is empty.
    if (!Sign || !LocalizationController::TryGetValue(SignKey(Sign->SignId), message))
        message = Text ? Text->GetText() : std::string();
    std::string title;
    if (!LocalizationController::TryGetValue(TitleKey, title)) title = DefaultTitle;
    // Already localized: set as they are, not looked up again.
    if (auto* titleText = dialog->_titleText.Get()) titleText->SetText(title);
    if (auto* messageText = dialog->_messageText.Get()) messageText->SetText(message);
    // The dialog can outlive this option, so the close action resolves a Ref when it is pressed.
    dialog->SetActions(nullptr, [option = Engine::Ref<TextInteraction>(this)] {
        if (auto* self = option.Get()) self->InvokeCallback();
    });
    dialog->SetCancelText(CloseCaption);
}

void TextInteraction::InvokeCallback() {
    auto* entity = _entity.Get();
    // Closing does nothing if SetAction was never called or the entity no longer exists.
    if (entity && _signInteraction) _signInteraction(entity);
}

}  // namespace Game::Interaction::GameInteractables
