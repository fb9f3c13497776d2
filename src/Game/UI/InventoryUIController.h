#pragma once
// The inventory grid of the inventory menu: one slot view per inventory slot, drawn from the player's
// inventory storage (handler 0). It never changes rows itself.
//
// - Shown: binds the inventory storage (PlayerStorageManager::InventoryStorage) and redraws; hidden:
//   lets go of it. Every storage event redraws the grid (UpdateSlots).
// - UpdateSlots(): views 0 .. Limit - 1 (pooled copies of `_slotPrefab` under `_rootTransform`,
//   spawned or given back as the limit changes), each cleared; the record of slot id n fills view n
//   (count text, icon, button click data and drag data = the record); a record outside the limit
//   gets a view after them.
// - GetSlot(predicate): the first view that matches; GetSlot(index): the view of that list position
//   (the inventory slot of that id), none outside the list.
#include <cstdint>
#include <functional>
#include <vector>

#include "CommonCode/Portable/UI/UISlot/SimpleUISlot.h"
#include "Game/UI/StorageUIController.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/types/TypeRegistry.h"

namespace Game::UI {

class InventoryUIController : public StorageUIController {
public:
    using SimpleUISlot = Patterns::Portable::UI::UISlot::SimpleUISlot;

    Engine::Ref<Engine::SceneObject> _rootTransform;  // scene data: parent of the slot views
    Engine::Ref<Engine::SceneObject> _slotPrefab;     // scene data: slot view template (pooled)

    // Authoring: a slot view (icon, count, button, drag) under `parent`, inactive.
    static Engine::SceneObject* CreateSlotTemplate(Engine::SceneObject& parent);

    void UpdateSlots();
    SimpleUISlot* GetSlot(const std::function<bool(SimpleUISlot&)>& predicate) const;
    SimpleUISlot* GetSlot(std::int32_t index) const;
    std::size_t SlotCount() const { return _inventorySlots.size(); }

    void ListenStorageChanged() override { UpdateSlots(); }
    void ListenRecordUpdate(const Game::Inventory::ItemRecordPtr&) override { UpdateSlots(); }
    void ListenRecordDelete(const Game::Inventory::ItemRecordPtr&) override { UpdateSlots(); }

protected:
    void Subscribe() override;
    void Unsubscribe() override;

private:
    SimpleUISlot* Spawn();
    void Fill(SimpleUISlot& slot, const Game::Inventory::ItemRecordPtr& record);

    std::vector<Engine::Ref<SimpleUISlot>> _inventorySlots;
};

ENGINE_TYPE(InventoryUIController, "Game.UI.InventoryUIController").Base<StorageUIController>();

}  // namespace Game::UI
