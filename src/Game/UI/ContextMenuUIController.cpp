/*
 * Shows a pop-up with a single action button over an item slot and closes it again after use.
 * SetActive reads the record from the slot's click data, asks ContextMenuController whether it can
 * be used, then spawns a pooled button and hangs the menu under the slot. The button's callback
 * runs the action and then calls DisableAndClear, the common way back to the closed state.
 * CreateButton builds a similar button under a root of the caller's choice, without opening the
 * menu itself.
 */
#include "Game/UI/ContextMenuUIController.h"

#include <any>

#include "CommonCode/Patterns/Pool/SmartPool.h"
#include "CommonCode/Portable/UI/UISlot/SimpleUISlot.h"
#include "Game/Constants/BalanceConverter.h"
#include "Game/UI/ContextMenuController.h"
#include "engine/log/Debug.h"
#include "engine/types/TypeRegistry.h"

namespace Game::UI {

ENGINE_TYPE(ContextMenuUIController, "Game.UI.ContextMenuUIController").Base<Architecture::Core::View::UIController>();

using Game::Inventory::ItemRecordPtr;
using Patterns::Pool::SmartPool;

void ContextMenuUIController::OnCreate() {
    UIController::OnCreate();
    // Starts in the closed state, so behaviours left enabled in the scene are switched off before
    // the first tap.
    DisableAndClear(nullptr);
}

Engine::Transform* ContextMenuUIController::Root() const { return _root ? &_root->GetTransform() : nullptr; }

void ContextMenuUIController::SetActive(SimpleUISlot* slot) {
    if (!slot) {
        DisableAndClear(nullptr);
        return;
    }
    auto* button = slot->ButtonModule();
    // The pointer form of any_cast returns null on a type mismatch instead of throwing. The next
    // check covers that case as well as a stored but null record.
    const auto* record = button ? std::any_cast<ItemRecordPtr>(&button->clickData) : nullptr;
    if (!record || !*record) {
        DisableAndClear(nullptr);
        Engine::Debug::LogError("Not Inventory Record;", this);
        return;
    }
    // The comparison uses the item id, not the record, so a tap on another stack with the same id
    // also closes the menu.
    if (_activeInventoryRecord && _activeInventoryRecord->Id() == (*record)->Id()) {
        DisableAndClear(nullptr);
        return;
    }
    _activeInventoryRecord = *record;
    Engine::Debug::Log("ContextMenu SetActive " + std::to_string(_activeInventoryRecord->Id()), this);
    // Child 0 is taken until none is left, so the loop ends only because Despawn moves each button
    // out from under the root.
    if (SmartPool::HasInstance())
        if (Engine::Transform* root = Root())
            while (root->ChildCount() > 0) SmartPool::Instance()->Despawn(root->GetChild(0)->Owner());

    auto* menu = ContextMenuController::Instance();
    if (menu && menu->CanUse(_activeInventoryRecord)) {
        const ItemRecordPtr active = _activeInventoryRecord;
        // SpawnButton clears the slot, so the callback must be set after it returns. The record
        // travels as click data and does not depend on _activeInventoryRecord, which closing
        // resets.
        if (SimpleUISlot* spawned = SpawnButton(active, Root()))
            if (auto* b = spawned->ButtonModule())
                b->SetCallback(
                    [self = Engine::Ref<ContextMenuUIController>(this)](SimpleUISlot*, const std::any& data) {
                        if (auto* m = ContextMenuController::Instance())
                            if (const auto* r = std::any_cast<ItemRecordPtr>(&data)) m->Use(*r);
                        // The Ref is checked after the action, since running it may have destroyed
                        // this menu.
                        if (auto* s = self.Get()) s->DisableAndClear(nullptr);
                    },
                    active);
        Engine::Transform& own = Owner()->GetTransform();
        // Position and scale are set after the parent because both are relative to it; this also
        // drops values left from the previous slot.
        own.SetParent(&slot->Owner()->GetTransform(), false);
        own.SetLocalPosition(SpawnOffset);
        own.SetLocalScale(Engine::Vector3(1, 1, 1));
        SetActiveBehaviours(true);
        return;
    }
    // Also reached when there is no ContextMenuController at all. _activeInventoryRecord was
    // already set above, so the closing call is needed to reset it.
    const auto type = Game::Constants::BalanceConverter::ToItemType(_activeInventoryRecord->Id());
    Engine::Debug::LogError(Engine::TypeRegistry::EnumName(type) + " Action Not Found!", this);
    DisableAndClear(nullptr);
}

ContextMenuUIController::SimpleUISlot* ContextMenuUIController::SpawnButton(const ItemRecordPtr& record,
                                                                            Engine::Transform* root) {
    if (!_buttonPrefab) return nullptr;
    Engine::SceneObject* copy = SmartPool::Instance()->Spawn(_buttonPrefab.Get(), root, Engine::Vector3(1, 1, 1));
    auto* slot = copy ? copy->GetComponent<SimpleUISlot>() : nullptr;
    if (!slot) return nullptr;
    // A pooled copy can still hold the text and callback of its last use.
    slot->Clear();
    // GetContextName throws for a type without an action, so callers check CanUse before coming
    // here.
    if (auto* text = slot->TextModule())
        if (auto* menu = ContextMenuController::Instance()) text->SetTextValue(menu->GetContextName(record));
    return slot;
}

void ContextMenuUIController::DisableAndClear(Engine::Transform* root) {
    if (!root) root = Root();
    if (root && SmartPool::HasInstance())
        while (root->ChildCount() > 0) SmartPool::Instance()->Despawn(root->GetChild(0)->Owner());
    _activeInventoryRecord = nullptr;
    // Detaching keeps the menu from staying under a slot view that may later be cleared, reused or
    // destroyed.
    Owner()->GetTransform().SetParent(nullptr, true);
    SetActiveBehaviours(false);
}

void ContextMenuUIController::SetActiveBehaviours(bool state) {
    // Entries whose component is gone are skipped.
    for (auto& c : _disableComponents)
        if (Engine::Component* component = c.Get()) component->SetEnabled(state);
}

// The given type only selects the action run on a click; CanUse and the label still go by the
// record's own id. The active record, the menu's position and its behaviours stay untouched on
// success.
void ContextMenuUIController::CreateButton(const ItemRecordPtr& record, Game::Constants::ItemTypes type,
                                           Engine::Transform* root) {
    auto* menu = ContextMenuController::Instance();
    if (!menu || !menu->CanUse(record)) {
        DisableAndClear(root);
        return;
    }
    SimpleUISlot* slot = SpawnButton(record, root);
    auto* button = slot ? slot->ButtonModule() : nullptr;
    if (!button) return;
    // Holds the root by Ref because it may be destroyed before the click. The callback then passes
    // null, and DisableAndClear falls back to _root.
    Engine::Ref<Engine::SceneObject> kept(root ? root->Owner() : nullptr);
    button->SetCallback(
        [self = Engine::Ref<ContextMenuUIController>(this), type, kept](SimpleUISlot*, const std::any& data) {
            if (auto* m = ContextMenuController::Instance())
                if (const auto* r = std::any_cast<ItemRecordPtr>(&data)) m->Use(*r, type);
            if (auto* s = self.Get()) s->DisableAndClear(kept ? &kept->GetTransform() : nullptr);
        },
        record);
}

}  // namespace Game::UI
