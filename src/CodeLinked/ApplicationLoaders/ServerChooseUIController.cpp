/*
 * Drives a panel of save slots from parallel lists, where position k in handlers, saveId and names
 * describes the same slot. Initialize wires each slot's button to its id, a click stores that id
 * in the device preferences and redraws the highlight, and the connect button reads the stored id
 * back and hands it to ServerManager. The stored preference is the only link between picking and
 * connecting, so the class holds no selection of its own.
 */
#include "CodeLinked/ApplicationLoaders/ServerChooseUIController.h"

#include "CodeLinked/ApplicationLoaders/ServerManager.h"
#include "CodeLinked/ApplicationLoaders/ServerSelectionData.h"
#include "CommonCode/Portable/UI/Buttons/GameButton.h"
#include "CommonCode/Portable/UI/UISlot/DescriptionUIModule.h"
#include "CommonCode/Portable/UI/UISlot/TextUIModule.h"
#include "Game/Core/SaveSystems/SaveController.h"
#include "engine/log/Debug.h"

namespace CodeLinked::ApplicationLoaders {

using Patterns::Portable::UI::Buttons::GameButton;
using Patterns::Portable::UI::UISlot::DescriptionUIModule;
using Patterns::Portable::UI::UISlot::TextUIModule;
using Patterns::Portable::UI::UISlot::UIModulesHandler;

namespace {
GameButton* ButtonOf(UIModulesHandler* handler) { return handler->Owner()->GetComponentInChildren<GameButton>(true); }
}  // namespace

void ServerChooseUIController::Initialize() {
    UIController::Initialize();
    UpdateSlots();
}

void ServerChooseUIController::UpdateSlots() {
    for (std::size_t k = 0; k < handlers.size(); ++k) {
        UIModulesHandler* handler = handlers[k].Get();
        if (!handler) continue;
        // A slot without an id is skipped, as a click would have nothing to store: with 5 handlers
        // and 4 ids, k = 4 is logged. A missing name only leaves the text unset.
        if (k >= saveId.size()) {
            Engine::Debug::LogError("[ServerChooseUIController] No save id for slot object " + std::to_string(k), this);
            continue;
        }
        const int id = saveId[k];
        if (GameButton* button = ButtonOf(handler)) {
            button->SetState(id == ServerSelectionData::DefaultServer());
            // Running this again would add a second subscription, so a click refreshes through
            // UpdateButtonsState, which only sets states. The id is captured by value because it
            // ends with this loop pass.
            button->OnButtonClick.Add(this, [this, id](GameButton*) { SelectServer(id); });
        }
        if (k < names.size())
            if (auto* text = handler->FirstOrCreate<TextUIModule>()) text->SetTextValue(names[k]);
        if (auto* description = handler->FirstOrCreate<DescriptionUIModule>())
            description->SetDescription(Patterns::SaveSystems::SaveController::GetSaveTime(id));
    }
}

void ServerChooseUIController::UpdateButtonsState() {
    const int current = ServerSelectionData::DefaultServer();
    for (std::size_t k = 0; k < handlers.size() && k < saveId.size(); ++k) {
        if (!handlers[k]) continue;
        if (GameButton* button = ButtonOf(handlers[k].Get())) button->SetState(saveId[k] == current);
    }
}

void ServerChooseUIController::SelectServer(int id) {
    // Stored first, because UpdateButtonsState reads the preference back to find the slot to
    // highlight.
    ServerSelectionData::SetDefaultServer(id);
    UpdateButtonsState();
}

void ServerChooseUIController::Connect() {
    SetActive(false);
    ServerManager* manager = ServerManager::Instance();
    if (!manager) {
        Engine::Debug::LogError("[ServerChooseUIController] No ServerManager in the scene", this);
        return;
    }
    manager->Initialize(ServerSelectionData::DefaultServer());
}

void ServerChooseUIController::CollectModules() {
    // Only handlers is rebuilt here. The entries of saveId stay as they are and must match the new
    // order.
    handlers.clear();
    for (UIModulesHandler* handler : Owner()->GetComponentsInChildren<UIModulesHandler>(true))
        if (handler->Owner() != Owner()) handlers.emplace_back(handler);
}

void ServerChooseUIController::Subscribe() {
    if (connectButton) connectToken_ = connectButton->OnClick().AddListener(this, [this] { Connect(); });
}

void ServerChooseUIController::Unsubscribe() {
    if (connectButton) connectButton->OnClick().RemoveListener(connectToken_);
}

}  // namespace CodeLinked::ApplicationLoaders
