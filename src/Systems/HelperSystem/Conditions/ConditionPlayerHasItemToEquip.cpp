/*
 * Checks the shared context, then the inventory contents, then the menu, leaving at the first test
 * that fails so that the records are scanned only when the message could still be shown.
 */
#include "Systems/HelperSystem/Conditions/ConditionPlayerHasItemToEquip.h"

#include "Game/Core/Storage/Inventory/PlayerStorageManager.h"
#include "Game/Core/Storage/ItemStorage.h"
#include "Game/UI/GameUIManager.h"
#include "Game/UI/InventoryMenuUIController.h"
#include "Systems/HelperSystem/Conditions/ContextChecks.h"
#include "Systems/HelperSystem/Utils/HelperUtils.h"

namespace HelperSystem::Conditions {

bool ConditionPlayerHasItemToEquip::IsAvailable() {
    if (!IsContextOpen(_sceneName, _messageType)) return false;
    // Null storage simply means the condition does not hold on this call; it can be tested again
    // later.
    auto inventory = Game::Inventory::PlayerStorageManager::InventoryStorageIfReady();
    if (!inventory) return false;
    bool any = false;
    // Empty records are skipped, and the scan stops at the first equippable item because one is
    // enough.
    for (const auto& record : inventory->AllRecords())
        if (record && Utils::HelperUtils::CanEquip(record->Id())) {
            any = true;
            break;
        }
    if (!any) return false;
    auto* root = Game::UI::GameUIManager::Instance();
    auto* menu = root ? root->GetControllerRecursive<Game::UI::InventoryMenuUIController>() : nullptr;
    return menu && menu->Owner()->ActiveInHierarchy();
}

}  // namespace HelperSystem::Conditions
