#pragma once
// The assembly panel's list of required resources: one slot per row, "have/need" (what the site holds),
// the resource's icon, a border shown exactly when the site holds the required count, holding shows the
// item info, and dropping an item record on a slot delivers it (AssembleController::CollectResource, from
// the storage that holds it). The list follows the site storage's record updates.
//
// ReturnItems(): hands the site's items back to the inventory (what does not fit is spilled next to the
// player) and empties the site storage.
#include <memory>
#include <vector>

#include "Architecture/Core/View/IControllerHandler.h"
#include "Architecture/Core/View/UIController.h"
#include "CommonCode/Portable/UI/UISlot/Modules/SlotSpawner.h"
#include "CommonCode/Portable/UI/UISlot/Modules/uGUI/DragUIModule.h"
#include "CommonCode/Portable/UI/UISlot/SimpleUISlot.h"
#include "Game/Core/BuildSystem/ConstructionAssemble/AssembleComponent.h"
#include "Game/Core/Storage/ItemStorage.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

namespace Game::BuildSystem::ConstructionAssemble {

class AssembleController;

class AssembleRecipeUIController : public Architecture::Core::View::UIController,
                                   public Architecture::Core::View::IControllerHandler<AssembleController> {
public:
    using SimpleUISlot = Patterns::Portable::UI::UISlot::SimpleUISlot;
    using DragUIModule = Patterns::Portable::UI::UISlot::Modules::uGUI::DragUIModule;

    // Scene data.
    Engine::Ref<Patterns::Portable::UI::UISlot::Modules::SlotSpawner> _spawner;

    AssembleController* Controller() const override;

    void Initialize(AssembleComponent* component);
    void UpdateRecord(const Game::Inventory::ItemRecordPtr& record);
    void SpawnResults(std::int32_t resultId);
    void UpdateRecipeSlots(const std::vector<AssembleComponent::CraftRecordPtr>& rows);
    void InitializeSlot(SimpleUISlot* slot, const AssembleComponent::CraftRecordPtr& row);
    void HandleDrop(DragUIModule* dragged, SimpleUISlot* slot);
    void ReturnItems();

    // Authoring: a required-resource slot (icon, count, border, drop target, hold) under `parent`,
    // inactive, for the spawner to copy.
    static SimpleUISlot* CreateSlotTemplate(Engine::SceneObject& parent, const std::string& name);

protected:
    using UIController::Initialize;

private:
    Engine::Ref<AssembleComponent> _component;
    std::shared_ptr<Game::Inventory::ItemStorage> _storage;
    std::vector<AssembleComponent::CraftRecordPtr> _balance;
    Engine::EventToken updated_;
};

}  // namespace Game::BuildSystem::ConstructionAssemble
