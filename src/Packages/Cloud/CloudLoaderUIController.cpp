/*
 * Shows and hides the panel in answer to the loader's two static events, and sends the button
 * clicks to the linked controller. A state change brings up the fetching text through
 * DisplayFetch; waiting copies bring up the offer with its buttons through ShowFetchingDialog,
 * which also hides the panel once nothing waits. As the events are static, the panel needs no link
 * to a loader and may subscribe before one exists.
 */
#include "Packages/Cloud/CloudLoaderUIController.h"

#include "CommonCode/Portable/UI/UISlot/ButtonUIModule.h"
#include "CommonCode/Portable/UI/UISlot/TextUIModule.h"
#include "Dialogue/GameDialog.h"
#include "Dialogue/GameDialogInstance.h"
#include "Packages/Cloud/CloudLoader.h"
#include "Packages/Cloud/CloudLoaderController.h"
#include "Systems/Localization/LocalizationController.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Debug.h"

namespace Packages::Cloud {

namespace {

std::string Localized(const std::string& category, const std::string& key) {
    return Systems::Localization::LocalizationController::GetValueWithinCategory(category, key);
}

void SetText(Engine::Ref<Engine::Text>& text, const std::string& value) {
    if (auto* t = text.Get()) t->SetText(value);
}

}  // namespace

void CloudLoaderUIController::OnEnable() {
    UIController::OnEnable();
    stateToken_ = CloudLoader::OnStateChanged.Add(this, &CloudLoaderUIController::DisplayFetch);
    fetchingToken_ = CloudLoader::OnFetchingStatusChanged.Add(this, &CloudLoaderUIController::ShowFetchingDialog);
}

void CloudLoaderUIController::OnDisable() {
    CloudLoader::OnStateChanged.Remove(stateToken_);
    CloudLoader::OnFetchingStatusChanged.Remove(fetchingToken_);
    stateToken_ = fetchingToken_ = {};
    UIController::OnDisable();
}

// Taking the action as a member pointer lets one helper serve both buttons. A null slot is skipped
// whole, a slot without a text or button module just loses that part.
void CloudLoaderUIController::ShowButton(SimpleUISlot* slot, const std::string& caption,
                                         void (CloudLoaderController::*action)()) {
    if (!slot) return;
    slot->Owner()->SetActive(true);
    if (auto* text = slot->TextModule())
        text->SetTextValue(Systems::Localization::LocalizationController::GetValue(caption));
    if (auto* button = slot->ButtonModule()) {
        // The callback gets its own copy of the Ref and not `this`, so a click does nothing when
        // the controller is gone.
        Engine::Ref<CloudLoaderController> target = controller;
        button->SetCallback([target, action](SimpleUISlot*, const std::any&) {
            if (auto* c = target.Get()) (c->*action)();
        });
    }
}

void CloudLoaderUIController::ShowFetchingDialog(bool isFetched) {
    Engine::Debug::Log(std::string("ShowFetchDialog state:") + (isFetched ? "True" : "False"), this);
    // Texts and callbacks are left as they were, because the next true fills them again before
    // they are needed.
    if (!isFetched) {
        SetActive(false);
        Clear();
        return;
    }
    SetActive(true);
    SetText(title, Localized("Menu.", "GAME PROGRESS"));
    SetText(message, Localized("Menu.", "DescriptionLoadProgress"));
    ShowButton(buttonOk.Get(), "Menu.Load", &CloudLoaderController::ApplyFetchedData);
    ShowButton(buttonCancel.Get(), "Game.Cancel", &CloudLoaderController::SkipFetchedData);
}

void CloudLoaderUIController::Clear() {
    SetActive(false);
    // The buttons are switched off apart from the panel: DisplayFetch later shows the panel and
    // sets texts alone, so buttons left on would appear beside the fetching message.
    for (auto* slot : {buttonOk.Get(), buttonCancel.Get()})
        if (slot) slot->Owner()->SetActive(false);
}

void CloudLoaderUIController::DisplayFetch(bool /*state*/) {
    // A panel already shown keeps its content, so a state change that comes late cannot replace
    // the offer to restore with the fetching text.
    if (IsActive()) return;
    SetActive(true);
    SetText(title, Localized("Menu.", "GAME PROGRESS"));
    SetText(message, Localized("Menu.", "Fetching"));
}

void CloudLoaderUIController::Show(bool state) {
    auto* host = Dialogue::GameDialogInstance::Instance();
    auto* dialog = host ? host->GetDialog(Dialogue::GameDialog::Size::Small) : nullptr;
    if (!dialog) return;
    dialog->SetInfo("Fetching saved data.", "Previous variants of saves was found. Restoring saved data backup.",
                    false);
    Engine::Ref<CloudLoaderUIController> self(this);
    // Just the second action is given. It clears this panel, and holds it by Ref because the
    // dialog belongs to another object and may outlive it.
    dialog->SetActions(nullptr, [self] {
        if (auto* panel = self.Get()) panel->Clear();
    });
    dialog->SetCancelText(Systems::Localization::LocalizationController::GetValue("Game.Cancel"));
    dialog->SetActive(state);
}

}  // namespace Packages::Cloud
