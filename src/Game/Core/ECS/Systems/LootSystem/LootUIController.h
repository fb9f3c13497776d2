#pragma once
// The loot panel of the inventory menu: the rows of the opened container's storage.
//
// - Storage changed (also right after SetStorage): every slot goes back to the spawner; one slot of
//   `_slotPrefab` per row (row order) under `_root`, filled: the item's icon, its count, the drag
//   module carrying the row, and holding the slot shows the item info (released: hides it). Then it
//   closes when empty.
// - Row updated: its slot (spawned when missing) is filled again. Row deleted: its slot goes back to
//   the spawner, then it closes when empty.
// - Close when empty: a shown storage without rows switches the screens to the playing screen.
// - The take button (while enabled): the loot system's TakeAll with the shown storage.
#include <memory>
#include <string>
#include <unordered_map>

#include "CommonCode/Portable/UI/UISlot/Modules/SlotSpawner.h"
#include "CommonCode/Portable/UI/UISlot/SimpleUISlot.h"
#include "Game/UI/StorageUIController.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/events/Event.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/Button.h"

namespace Game::Core::Development::Systems {

class LootUIController : public Game::UI::StorageUIController {
public:
    using SimpleUISlot = Patterns::Portable::UI::UISlot::SimpleUISlot;

    Engine::Ref<Patterns::Portable::UI::UISlot::Modules::SlotSpawner> _slotSpawner;  // scene data
    Engine::Ref<SimpleUISlot> _slotPrefab;                                           // scene data
    Engine::Ref<Engine::SceneObject> _root;                                          // scene data
    Engine::Ref<Engine::Button> _takeButton;                                         // scene data

    // Authoring: a loot slot (icon, count, drag and hold modules) under `parent`, inactive.
    static SimpleUISlot* CreateSlotTemplate(Engine::SceneObject& parent);

    void TakeAll();
    void ListenStorageChanged() override;
    void ListenRecordUpdate(const Game::Inventory::ItemRecordPtr& record) override;
    void ListenRecordDelete(const Game::Inventory::ItemRecordPtr& record) override;
    // The slot shown for the row (its ComplexId), or none.
    SimpleUISlot* SlotOf(const Game::Inventory::ItemRecordPtr& record) const;
    std::size_t SlotCount() const { return _dicSlot.size(); }

protected:
    void Subscribe() override;
    void Unsubscribe() override;

private:
    SimpleUISlot* SpawnSlot();
    void Fill(SimpleUISlot& slot, const Game::Inventory::ItemRecordPtr& record);
    void CloseWhenEmpty();

    std::unordered_map<std::string, Engine::Ref<SimpleUISlot>> _dicSlot;
    Engine::EventToken takeClick_;
};

ENGINE_TYPE(LootUIController, "Game.Core.Development.Systems.LootUIController").Base<Game::UI::StorageUIController>();

}  // namespace Game::Core::Development::Systems
