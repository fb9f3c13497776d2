#pragma once
// One row of quick-slot views. `IsUse` (set in the scene) marks the row shown in play: pressing a view
// asks "Use" and confirming uses the first inventory stack of that item with items left through the
// context menu (which takes it from the inventory); in the other row (the inventory screen's) pressing
// a view takes the item off the bar. Every view is a drop target handled by the QuickSlotsManager.
//
// - SpawnAll(records): one pooled view per entry, cleared; an entry that is set (and not item 0) is
//   shown with InitializeRecord. DespawnAll() returns the views to the pool.
// - InitializeRecord(index, record): nothing outside the views; null clears the view; otherwise the
//   text is the item's total count in the inventory and the picture its icon in white.
// - ClearSlot(view), GetIndex(view) (-1 when not a view of this row), RemoveSlot(record / position)
//   clear a view without touching the bar.
// - Confirm(state): the answer to a pending "Use".
// `spawner` defaults to the SlotSpawner on the same object; `slotTemplate` is the view copied.
#include <cstdint>
#include <optional>
#include <vector>

#include "CommonCode/Portable/UI/UISlot/Modules/SlotSpawner.h"
#include "CommonCode/Portable/UI/UISlot/Modules/uGUI/DragUIModule.h"
#include "CommonCode/Portable/UI/UISlot/SimpleUISlot.h"
#include "Game/Core/Storage/ItemStorage.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace Game::QuickSlots {

class QuickSlotsUIController : public Engine::Component {
public:
    using ItemRecordPtr = Game::Inventory::ItemRecordPtr;
    using SimpleUISlot = Patterns::Portable::UI::UISlot::SimpleUISlot;
    static constexpr const char* UseDescription = "Use";

    bool IsUse = false;
    Engine::Ref<Patterns::Portable::UI::UISlot::Modules::SlotSpawner> spawner;
    Engine::Ref<SimpleUISlot> slotTemplate;
    // The "Use" question of the row in play (its text shows UseDescription).
    Engine::Ref<Engine::SceneObject> confirmation;

    // A view as the scene builds it: picture, count text, button, drop target (inactive).
    static SimpleUISlot* CreateSlotTemplate(Engine::SceneObject& parent, const char* name);

    void SpawnAll(const std::vector<ItemRecordPtr>& records);
    void DespawnAll();
    void InitializeRecord(std::int32_t index, const ItemRecordPtr& record);
    void ClearSlot(SimpleUISlot* slot);
    std::int32_t GetIndex(const SimpleUISlot* slot) const;
    void RemoveSlot(const ItemRecordPtr& inventoryRecord);
    void RemoveSlot(std::int32_t position);
    std::vector<SimpleUISlot*> Views() const;
    // The shown texts of the views ("" for a cleared one).
    std::vector<std::string> Texts() const;
    void Confirm(bool state);
    std::optional<std::int32_t> PendingUse() const { return pendingUse_; }

    void OnCreate() override;

private:
    void AttachDrop(SimpleUISlot& slot);
    void Press(std::int32_t index);

    std::vector<Engine::Ref<SimpleUISlot>> views_;
    std::optional<std::int32_t> pendingUse_;
};

}  // namespace Game::QuickSlots
