#pragma once
// Keeps the inventory's number of slots at 11, plus the bonus slots of the armour worn, plus the
// slots bought in the shop (the wallet "SLOT"). A scene singleton (placed, never created).
//
// - ResizeInventory(): sets the inventory's Limit to InventoryLimit() and raises OnInventoryResized.
//   Rows never move: below its stack count the inventory simply counts as full.
// - HandleEquip(record, state, balance): for an armour record, recounts EquipAdditiveSlots over the
//   rows of the equipment storage (handler id 1) and resizes when the limit differs.
// - UpdateQuickSlotSize(record, state, balance), heard right after HandleEquip: for an armour record,
//   the quick-slot bar's BonusSlots become the sum of BonusQuickSlots over the armour rows worn, and
//   the bar is rebuilt when that changed.
// - Listening: this controller subscribes HandleEquip, then UpdateQuickSlotSize, to the equipment
//   controller's OnRecordEquipped when it is enabled (or on the first frame that finds one, when the
//   equipment controller came after it or was made anew), and drops both when disabled. It holds that
//   controller by a handle.
// EquipAdditiveSlots is 0 at start and again when the controller is disabled.
#include <cstdint>
#include <memory>

#include "CommonCode/Patterns/Singletons/SingletonMono.h"
#include "Game/Core/DataBase/Classes/IEquipBalance.h"
#include "Game/Core/Storage/ItemStorage.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

namespace Game::Inventory {

class PlayerStorageSizeController : public Patterns::Portable::Singletons::SingletonMono<PlayerStorageSizeController> {
public:
    static constexpr std::int32_t INVENTORY_LIMIT_BASE = 11;
    static constexpr std::int32_t EquipHandlerId = 1;

    static inline std::int32_t EquipAdditiveSlots = 0;
    // The wallet "SLOT" (0 without wallets).
    static std::int32_t ShopAdditiveSlots();
    static void SetShopAdditiveSlots(std::int32_t value);
    static std::int32_t InventoryLimit() { return EquipAdditiveSlots + ShopAdditiveSlots() + INVENTORY_LIMIT_BASE; }
    static Engine::Event<>& OnInventoryResized();

    static std::shared_ptr<ItemStorage> InventoryStorage();

    void ResizeInventory();
    void HandleEquip(const ItemRecordPtr& itemRecord, bool state,
                     const std::shared_ptr<Game::DataBase::Classes::IEquipBalance>& balance);

    void UpdateQuickSlotSize(const ItemRecordPtr& itemRecord, bool state,
                             const std::shared_ptr<Game::DataBase::Classes::IEquipBalance>& balance);

    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    // Subscribes both handlers to the current equipment controller, once; none yet: nothing.
    void ListenToEquipment();
    void StopListening();

    Engine::Ref<Engine::Component> equipment_;
    Engine::EventToken equip_, quickSlots_;
};

}  // namespace Game::Inventory
