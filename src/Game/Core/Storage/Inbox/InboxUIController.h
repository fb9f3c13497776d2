#pragma once
// The inbox screen: the waiting stacks, newest last in the storage's list and shown first, and a badge
// with their number.
//
// - Spawn(): clears the list; an empty inbox shows one information slot "Received items will appear
//   here."; otherwise one item slot per record, from the last record to the first: count text, icon,
//   localized name, and a button that is interactable only while the inventory can take the whole
//   stack now; pressing it takes the record (InboxStorageController::TryTakeItem) and rebuilds.
// - UpdateIndicator(): the badge shows the number of waiting stacks, hidden at 0.
// While enabled it follows the inbox's changes (the badge) and deletions (the list); enabling also
// refreshes a list that already shows item slots.
#include <any>
#include <memory>

#include "CommonCode/Portable/UI/Buttons/GameNotificationView.h"
#include "CommonCode/Portable/UI/UISlot/Modules/SlotSpawner.h"
#include "CommonCode/Portable/UI/UISlot/SimpleUISlot.h"
#include "Game/Core/Storage/ItemStorage.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

namespace Game {

class InboxStorageController;

class InboxUIController : public Engine::Component {
public:
    using SimpleUISlot = Patterns::Portable::UI::UISlot::SimpleUISlot;
    static constexpr const char* EmptyText = "Received items will appear here.";

    Engine::Ref<Patterns::Portable::UI::UISlot::Modules::SlotSpawner> spawner;     // scene data
    Engine::Ref<SimpleUISlot> itemSlot;                                            // scene data
    Engine::Ref<SimpleUISlot> infoSlot;                                            // scene data
    Engine::Ref<Patterns::Portable::UI::Buttons::GameNotificationView> indicator;  // scene data

    static InboxStorageController* Controller();
    static std::shared_ptr<Game::Inventory::ItemStorage> Storage();

    void Spawn();
    void UpdateIndicator();
    void ListenRecordDelete(const Game::Inventory::ItemRecordPtr& record);
    void DisplayInfo(bool state);
    void MoveToInventory(SimpleUISlot* slot, const std::any& data);

    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<Game::Inventory::ItemStorage> followed_;
    Engine::EventToken changed_;
    Engine::EventToken deleted_;
};

}  // namespace Game
