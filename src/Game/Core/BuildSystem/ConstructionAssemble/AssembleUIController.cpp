/*
 * Runs the assembly panel for one site: it fills in the name, description and icon, hands the site
 * to the recipe list, and switches between the assemble and move-items buttons. Initialize binds
 * the panel to a site and its storage, whose change event then re-evaluates the buttons. Clicks
 * are passed to the AssembleController together with the current site.
 */
#include "Game/Core/BuildSystem/ConstructionAssemble/AssembleUIController.h"

#include "Game/Constants/BalanceConverter.h"
#include "Game/Core/BuildSystem/ConstructionAssemble/AssembleController.h"
#include "Game/Core/BuildSystem/ConstructionAssemble/AssembleRecipeUIController.h"
#include "Game/Core/DataBase/SpriteManager.h"
#include "Game/Modules/GameInteractables/StorageHandlerComponent.h"
#include "engine/core/Runtime.h"

namespace Game::BuildSystem::ConstructionAssemble {

AssembleController* AssembleUIController::Controller() const {
    if (auto* injected = IControllerHandler<AssembleController>::Controller()) return injected;
    return Engine::Runtime::HasCurrent() ? Engine::Runtime::Current().FindObjectOfType<AssembleController>() : nullptr;
}

// _component must be set before UpdatePanel, because UpdateButtons reads the member and not the
// argument. The old storage is unsubscribed before _storage is replaced, so initializing twice
// with the same site still leaves one subscription.
void AssembleUIController::Initialize(AssembleComponent* component) {
    _component = component;
    UpdatePanel(component);
    if (auto* list = assembleRecipeUIController.Get()) list->Initialize(component);
    if (_storage) _storage->OnStorageChanged.Remove(changed_);
    _storage = AssembleController::SiteStorage(component);
    if (_storage) changed_ = _storage->OnStorageChanged.Add(this, [this] { UpdateButtons(); });
}

// A null component, or a target id without a name, gives an empty name, which clears the texts of
// the previous site.
void AssembleUIController::UpdatePanel(AssembleComponent* component) {
    const std::string name =
        component ? Game::Constants::BalanceConverter::ToName(component->TargetId).value_or(std::string()) : "";
    UpdateButtons();
    InitializeName(name);
    InitializeDescription(name);
}

// The two buttons are opposites, so exactly one is active when both are set. The owner object is
// switched, which hides the whole button.
void AssembleUIController::UpdateButtons() {
    const bool complete = AssembleController::CanAssemble(_component.Get());
    if (auto* button = assembleButton.Get()) button->Owner()->SetActive(complete);
    if (auto* button = moveItemsButton.Get()) button->Owner()->SetActive(!complete);
}

void AssembleUIController::InitializeName(const std::string& name) {
    if (auto* text = panelName.Get()) text->SetTextValue(name);
}

// Without a description text the icon is not updated either. The text shows the cleared name, but
// the sprite is looked up by the full one.
void AssembleUIController::InitializeDescription(const std::string& name) {
    auto* text = descriptionText.Get();
    if (!text) return;
    text->SetTextValue(Game::Constants::BalanceConverter::ClearName(name));
    if (auto* icon = iconImage.Get())
        if (auto* sprites = ::SpriteManager::Instance()) icon->SetSprite(sprites->ToSprite(name));
}

void AssembleUIController::TryAssemble() {
    if (auto* controller = Controller()) controller->TryAssemble(_component.Get());
}

void AssembleUIController::CollectResources() {
    if (auto* controller = Controller()) controller->CollectResourcesFromPlayer(_component.Get());
    // Refreshes at once, without relying on the storage's change event.
    UpdateButtons();
}

// The tokens are kept so that Unsubscribe can remove exactly these listeners.
void AssembleUIController::Subscribe() {
    if (auto* button = assembleButton.Get()) assemble_ = button->OnClick().AddListener(this, [this] { TryAssemble(); });
    if (auto* button = moveItemsButton.Get())
        move_ = button->OnClick().AddListener(this, [this] { CollectResources(); });
}

void AssembleUIController::Unsubscribe() {
    if (auto* button = assembleButton.Get()) button->OnClick().RemoveListener(assemble_);
    if (auto* button = moveItemsButton.Get()) button->OnClick().RemoveListener(move_);
}

}  // namespace Game::BuildSystem::ConstructionAssemble
