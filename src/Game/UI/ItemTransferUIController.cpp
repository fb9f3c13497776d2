/*
 * Moves single units from the player's inventory into a bound world object, by drag and drop or by
 * the fill button. Initialize has to bind a receiver first; both routes then fetch it through
 * ActiveItemReceiver, ask CanTransfer and end in Transfer, which takes the unit, tells the
 * receiver and redraws the slot. Hiding the panel drops the receiver, so Initialize is needed
 * again after each hide.
 */
#include "Game/UI/ItemTransferUIController.h"

#include <algorithm>

#include "CommonCode/Patterns/Base.h"
#include "CommonCode/Patterns/Pool/SmartPool.h"
#include "CommonCode/Portable/UI/UISlot/ImageUIModule.h"
#include "CommonCode/Portable/UI/UISlot/Modules/uGUI/DropUIModule.h"
#include "CommonCode/Portable/UI/UISlot/TextUIModule.h"
#include "Game/Core/DataBase/SpriteManager.h"
#include "Game/Core/Storage/Inventory/PlayerStorageManager.h"
#include "Game/Tips/TipsManager.h"
#include "Game/UI/GameUIManager.h"
#include "Game/UI/InventoryUIController.h"
#include "engine/core/Transform.h"
#include "engine/scenes/Templates.h"
#include "engine/log/Debug.h"
#include "engine/ui/Image.h"

namespace Game::UI {

namespace {
using Game::Inventory::ItemRecordPtr;
using Patterns::Portable::UI::UISlot::ImageUIModule;
using Patterns::Portable::UI::UISlot::TextUIModule;
using Patterns::Portable::UI::UISlot::Modules::uGUI::DropUIModule;

const Engine::Color kWaiting(0.25f, 0.25f, 0.25f, 0.5f);
const Engine::Color kServed(1.0f, 1.0f, 1.0f, 1.0f);

// Without a TipsManager the message is dropped silently.
void AddTip(const std::string& message) {
    if (auto* tips = Game::Tips::TipsManager::Instance()) tips->AddTip(message, ItemTransferUIController::TipTime, 0);
}
}  // namespace

// The image and the count text exist before the modules are added, and SimpleUISlot comes last, so
// each Reset finds the parts created above it.
Engine::SceneObject* ItemTransferUIController::CreateSlotTemplate(Engine::SceneObject& parent) {
    Engine::SceneObject* object = Engine::CreateChild(parent, "ReceiverSlot");
    object->AddComponent<Engine::Image>();
    Engine::CreateChild(*object, "Count")->AddComponent<Engine::Text>();
    object->AddComponent<ImageUIModule>()->Reset();
    object->AddComponent<TextUIModule>()->Reset();
    object->AddComponent<DropUIModule>()->Reset();
    object->AddComponent<SimpleUISlot>()->Reset();
    object->SetActive(false);
    return object;
}

::SpriteManager* ItemTransferUIController::SpriteManager() { return ::SpriteManager::Instance(); }

Game::UI::InventoryUIController* ItemTransferUIController::InventoryUIController() {
    auto* root = GameUIManager::Instance();
    return root ? root->GetControllerRecursive<Game::UI::InventoryUIController>() : nullptr;
}

void ItemTransferUIController::Subscribe() {
    UIController::Subscribe();
    // The token is kept so that Unsubscribe can remove this very listener. If it stayed behind,
    // the next Subscribe would add a second one and a single click would run MoveTargetItem twice.
    if (auto* button = _fillButton.Get()) fill_ = button->OnClick().AddListener(this, [this] { MoveTargetItem(); });
}

void ItemTransferUIController::Unsubscribe() {
    if (auto* button = _fillButton.Get()) button->OnClick().RemoveListener(fill_);
    fill_ = {};
    UIController::Unsubscribe();
}

void ItemTransferUIController::StateChanged(bool state) {
    UIController::StateChanged(state);
    // A click or drop that arrives after hiding finds no receiver and ends in the error log
    // instead of moving an item.
    if (!state) activeItemReceiver = nullptr;
}

IGameItemReceiver* ItemTransferUIController::ActiveItemReceiver() const {
    // The receiver is held as a Component so that an engine reference can track it; the cast
    // recovers the interface and yields null for an empty reference.
    return dynamic_cast<IGameItemReceiver*>(activeItemReceiver.Get());
}

void ItemTransferUIController::Initialize(IGameItemReceiver* receiver) {
    auto* component = dynamic_cast<Engine::Component*>(receiver);
    // A null receiver also lands here, because dynamic_cast of null is null. The earlier binding
    // is dropped, while the slot view already on screen is left alone.
    if (!component) {
        Engine::Debug::LogError("[ItemReceiverUIController] -> Initialize: the receiver is not a scene component",
                                this);
        activeItemReceiver = nullptr;
        return;
    }
    activeItemReceiver = component;
    if (auto* text = ReciverTipText.Get()) {
        std::string hint = HintFormat;
        // HintFormat must contain "{0}": without it find returns npos and replace throws
        // std::out_of_range. The 3 is the length of that placeholder.
        hint.replace(hint.find("{0}"), 3, Patterns::Base::InsertSymbol(receiver->DefaultIconName(), " "));
        text->SetText(hint);
    }
    if (auto* text = DescriptionText.Get()) text->SetText(receiver->Description());
    SpawnSlot(*receiver);
}

void ItemTransferUIController::ClearSlots() {
    // A view that no longer exists is skipped, but its entry still leaves the list.
    for (auto& slot : inventorySlots)
        if (SimpleUISlot* view = slot.Get()) Patterns::Pool::SmartPool::Instance()->Despawn(view->Owner());
    inventorySlots.clear();
}

void ItemTransferUIController::SpawnSlot(IGameItemReceiver& receiver) {
    ClearSlots();
    Engine::SceneObject* copy = nullptr;
    if (_slotPrefab)
        copy = Patterns::Pool::SmartPool::Instance()->Spawn(
            _slotPrefab.Get(), _rootTransform ? &_rootTransform->GetTransform() : nullptr, Engine::Vector3(1, 1, 1));
    SimpleUISlot* slot = copy ? copy->GetComponent<SimpleUISlot>() : nullptr;
    // Reached when the template is unset, the pool returns nothing or the copy has no
    // SimpleUISlot. The old slot is already cleared by then, so the panel shows none.
    if (!slot) {
        Engine::Debug::LogError("[ItemReceiverUIController] -> SpawnSlot: no slot template", this);
        return;
    }
    inventorySlots.emplace_back(slot);
    // A copy from the pool may carry content from its last use, so it is cleared before being
    // filled.
    slot->Clear();
    const bool waiting = receiver.IsReceiverActive();
    if (auto* text = slot->TextModule()) text->SetTextValue(waiting ? std::string() : std::string("1"));
    if (auto* image = slot->ImageModule()) {
        if (auto* sprites = SpriteManager()) image->SetSpriteValue(sprites->ToSprite(receiver.DefaultIconName()));
        image->SetColor(waiting ? kWaiting : kServed);
    }
    // The handler captures the panel, not the receiver, so a drop goes to whichever receiver is
    // bound at that moment.
    slot->FirstOrCreate<DropUIModule>()->SetHandler([this](DragUIModule* d, SimpleUISlot* s) { HandleDrop(d, s); });
}

void ItemTransferUIController::Transfer(IGameItemReceiver& receiver, const ItemRecordPtr& record) {
    auto inventory = Game::Inventory::PlayerStorageManager::InventoryStorage();
    if (!inventory) return;
    // Only a unit that really left the inventory is handed over (a refused write or a stack of
    // another storage leaves it where it was).
    if (inventory->Discard(record, 1, nullptr) != 0) return;
    // The receiver is told before the redraw, so the slot shows its state after the move. It is
    // then read again through ActiveItemReceiver, since ItemMoved may have led to the panel
    // closing or to another binding.
    receiver.ItemMoved(*inventory, record);
    if (IGameItemReceiver* current = ActiveItemReceiver()) SpawnSlot(*current);
}

void ItemTransferUIController::HandleDrop(DragUIModule* drag, SimpleUISlot*) {
    // The pointer form of any_cast gives null for a payload of another type instead of throwing,
    // so a foreign drag is treated as one without a record.
    const auto* data = drag ? std::any_cast<ItemRecordPtr>(&drag->Data()) : nullptr;
    const ItemRecordPtr record = data ? *data : nullptr;
    // There is no return here, so a missing receiver is still reported for an empty drag.
    if (!record) Engine::Debug::Log("[Item Receiver UI Controller] -> UpdateButtons All", this);
    IGameItemReceiver* receiver = ActiveItemReceiver();
    if (!receiver) {
        Engine::Debug::LogError("[ItemReceiverUIController] -> No Active Receiver", this);
        return;
    }
    if (record && receiver->CanTransfer(record)) Transfer(*receiver, record);
}

void ItemTransferUIController::MoveTargetItem() {
    IGameItemReceiver* receiver = ActiveItemReceiver();
    if (!receiver) {
        Engine::Debug::LogError("[ItemReceiverUIController] -> No Active Receiver", this);
        return;
    }
    auto inventory = Game::Inventory::PlayerStorageManager::InventoryStorage();
    const auto required = receiver->RequiredItems();
    ItemRecordPtr record;
    // Names are compared exactly and the first match in storage order wins: with "Wood" required
    // and rows Stone, Wood, Wood, the second row is taken. Without an inventory the record stays
    // null and the case counts as nothing found.
    if (inventory)
        for (const ItemRecordPtr& row : inventory->AllRecords())
            if (std::find(required.begin(), required.end(), row->Name()) != required.end()) {
                record = row;
                break;
            }
    if (!record) {
        AddTip(std::string(NoItemsTip) + receiver->Description());
        Engine::Debug::LogError("Record to add not found.", this);
        return;
    }
    // Only the one record found is offered; if it is refused, later matching rows are not tried.
    // Unlike a refused drop, which is silent, the button shows a tip.
    if (receiver->CanTransfer(record))
        Transfer(*receiver, record);
    else
        AddTip(RefusedTip);
}

}  // namespace Game::UI
