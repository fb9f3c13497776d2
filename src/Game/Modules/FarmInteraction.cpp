/*
 * Offers planting on a plot that has nothing to gather and opens the item-transfer panel with the
 * plot as receiver. The planting itself happens in FarmModule, once a seed has been moved.
 */
#include "Game/Modules/FarmInteraction.h"

#include "Game/Drop/DropInteraction.h"
#include "Game/Modules/FarmModule.h"
#include "Game/UI/GameUIManager.h"
#include "Game/UI/InventoryMenuUIController.h"
#include "Game/UI/ItemTransferUIController.h"
#include "Game/UI/PlayerCanvasUIController.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Modules {

// Gives way to the gather option: FarmModule::Ripen switches that one on, which turns this one
// off. A growing plot still shows the option, since its gather option is off;
// FarmModule::CanTransfer is what refuses a second seed.
bool FarmInteraction::IsActive() {
    if (!Owner() || !Owner()->ActiveInHierarchy()) return false;
    FarmModule* plot = Entity();
    Game::Drop::DropInteraction* gather = plot ? plot->GatherOption() : nullptr;
    return !gather || !gather->IsActive();
}

void FarmInteraction::Use() {
    FarmModule* plot = Entity();
    auto* root = Game::UI::GameUIManager::Instance();
    auto* canvas = root ? root->SetActiveController<Game::UI::PlayerCanvasUIController>(true) : nullptr;
    auto* menu = canvas ? canvas->SetActiveController<Game::UI::InventoryMenuUIController>(true) : nullptr;
    auto* transfer = menu ? menu->SetActiveController<Game::UI::ItemTransferUIController>(true) : nullptr;
    if (!plot || !transfer) {
        Engine::Debug::LogError(plot ? "[FarmInteraction] No item-transfer panel" : "[FarmInteraction] No plot bound",
                                this);
        return;
    }
    transfer->Initialize(plot);
}

void FarmInteraction::OnEnable() {
    if (!Owner()) return;
    Owner()->SetLayer(PlotLayer);
    // Setting the layer of an object does not reach its children, so each direct child is set as
    // well.
    for (Engine::Transform* child : GetTransform().Children()) child->Owner()->SetLayer(PlotLayer);
}

ENGINE_TYPE(FarmInteraction, "Game.Modules.FarmInteraction").Base<Game::Interaction::InteractableModule>();

}  // namespace Game::Modules
