#pragma once
// The set of facts reported to the hint engine, on the hint controller's object. An event is held
// at most once; order carries no meaning. The set is not stored with the save slot.
//
// While enabled it fills the set from game signals (undone when disabled):
// - a screen shown or hidden (UIController::OnActivateHandler), by class in this order, a derived
//   class counting: BuildMenuUIController 37, HudMenuUIController 70, CraftingMenuUIController 17,
//   InventoryMenuUIController 14, GlobalMapUIController 13, ShopMenuUIController 15; shown adds,
//   hidden removes; any other screen is ignored;
// - the interaction target (InteractionController::OnTargetChanged): a target adds 79, none removes it;
// - the inventory's record writes and deletes: 78 while any inventory row is an Armour or Weapon item;
// - CraftCheckUIController::OnCraftInfoSet: true adds 36, false removes it; CraftModel::OnCraftComplete
//   adds 77;
// - the equipment's OnRecordEquipped (skipped when no equipment controller exists at enabling): a
//   weapon of attack type Melee or Spear 29, Bow 26, Fishing 27, Bucket 28, others nothing; equipped
//   adds, taken off removes;
// - PlayerLevelManager::OnLevelUp: levels 2..5 add 72..75, then 34 in every case;
// - ConstructController::OnStructurePlaced: a placed part whose entity has a WorkbenchModule adds 81.
// CheckStats (run by the controller after every frame, only while a player exists) adds 18 at hunger
// at most 20 % of its range, 19 at critical health, 20 at thirst at most 20 %; these stay until Clean.
#include <memory>
#include <vector>

#include "Game/Core/BuildSystem/PlacingData.h"
#include "Game/Core/DataBase/Classes/IEquipBalance.h"
#include "Game/Core/Storage/ItemStorage.h"
#include "Systems/HelperSystem/Data/HelperEventType.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

namespace Architecture::Core::View {
class UIController;
}
namespace Game::Interaction {
class InteractableModule;
}

namespace HelperSystem {

class HelperEventListener : public Engine::Component {
public:
    // The fraction of a stat's range at or below which the stat counts as low.
    static constexpr float STATS_LOW_PERCENT = 0.2f;

    void AddEvent(Data::HelperEventType recievedEvent);
    void RemoveEvent(Data::HelperEventType eventType);
    bool IsReceived(Data::HelperEventType eventType) const;
    void Clean() { _recievedEvents.clear(); }

    void CheckStats();
    void UpdateLoop() { CheckStats(); }

    const std::vector<Data::HelperEventType>& RecievedEvents() const { return _recievedEvents; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnUIActivate(Architecture::Core::View::UIController* controller, bool state);
    void OnTargetChanged(Game::Interaction::InteractableModule* target);
    void OnInventoryRecord(const Game::Inventory::ItemRecordPtr& record);
    void OnCraftInfoSet(bool state);
    void OnRecordEquipped(const Game::Inventory::ItemRecordPtr& record, bool state,
                          const std::shared_ptr<Game::DataBase::Classes::IEquipBalance>& balance);
    void OnLevelUp(float level);
    void OnStructurePlaced(std::shared_ptr<Game::BuildSystem::PlacingData> data);
    void Set(Data::HelperEventType eventType, bool state) { state ? AddEvent(eventType) : RemoveEvent(eventType); }

    std::vector<Data::HelperEventType> _recievedEvents;
    Engine::EventToken uiToken_, targetToken_, updatedToken_, deleteToken_, craftInfoToken_, craftToken_, equipToken_,
        levelToken_, placedToken_;
    std::weak_ptr<Game::Inventory::ItemStorage> inventory_;
    Engine::Ref<Engine::Component> equipment_;
};

}  // namespace HelperSystem
