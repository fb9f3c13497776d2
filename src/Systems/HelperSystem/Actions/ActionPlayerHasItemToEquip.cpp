/*
 * Shows the message through the base action, then starts a delayed routine on the controller that
 * looks for an equippable item in the inventory grid and moves the window's highlight frame and
 * gesture root over its slot. Completion is reported by the base call, so it comes before the
 * highlight and does not depend on a slot being found. Each object the routine needs is looked up
 * after the wait, and a missing grid, slot or window ends it quietly.
 */
#include "Systems/HelperSystem/Actions/ActionPlayerHasItemToEquip.h"

#include <any>

#include "Game/Core/DataBase/Classes/ItemRecord.h"
#include "Game/Core/Storage/IItemStorage.h"
#include "Game/UI/GameUIManager.h"
#include "Game/UI/InventoryUIController.h"
#include "Systems/HelperSystem/Actions/Tutorial/TutorialPhaseSteps.h"
#include "Systems/HelperSystem/HelperController.h"
#include "Systems/HelperSystem/UI/Helper/HelperUIController.h"
#include "Systems/HelperSystem/Utils/HelperUtils.h"

namespace HelperSystem::Actions {

using Patterns::Portable::UI::UISlot::SimpleUISlot;

void ActionPlayerHasItemToEquip::Execute() {
    ActionBasic::Execute();
    if (auto* controller = Tutorial::CurrentController()) Engine::StartRoutine(controller, HighlightSlot());
}

// Runs on the controller, which owns this action: the routine ends with it.
Engine::Routine ActionPlayerHasItemToEquip::HighlightSlot() {
    co_await Engine::WaitRealSeconds{SLOT_WAIT_SECONDS};
    auto* root = Game::UI::GameUIManager::Instance();
    auto* grid = root ? root->GetControllerRecursive<Game::UI::InventoryUIController>() : nullptr;
    if (!grid) co_return;
    SimpleUISlot* slot = grid->GetSlot([](SimpleUISlot& s) {
        auto* button = s.ButtonModule();
        // The pointer form of any_cast gives null when the slot's click data holds another type,
        // where the reference form would throw; the record pointer inside may itself be null,
        // hence the double test below.
        const auto* record = button ? std::any_cast<Game::Inventory::ItemRecordPtr>(&button->clickData) : nullptr;
        return record && *record && Utils::HelperUtils::CanEquip((*record)->Id());
    });
    if (!slot) co_return;
    // Kept before the window is asked for, so InventorySlot() gives the found slot even when there
    // is no window to highlight it in.
    _inventorySlot = slot;
    auto* window = Tutorial::CurrentWindow();
    if (!window) co_return;
    const Engine::Vector3 at = slot->Owner()->GetTransform().Position();
    if (auto* frame = window->HighlightBG()) frame->SetPosition(at);
    if (auto* gestures = window->GestureRoot()) gestures->SetPosition(at);
}

}  // namespace HelperSystem::Actions
