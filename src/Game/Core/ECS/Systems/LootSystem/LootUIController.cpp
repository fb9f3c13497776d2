/*
 * Mirrors the rows of one storage as spawned slots, with a map from each row's ComplexId to its
 * slot as the only link between the two. A storage change rebuilds the whole map, while a row
 * update or deletion touches one entry. The two paths that can leave the panel without rows end in
 * the same check, which asks the storage and not the map. The take button only hands the storage
 * to LootSystem; slots change when the storage reports back through the callbacks.
 */
#include "Game/Core/ECS/Systems/LootSystem/LootUIController.h"

#include "Architecture/Core/AbstractArchitectureManager.h"
#include "CommonCode/Patterns/ECS/SystemsManager.h"
#include "CommonCode/Portable/UI/UISlot/ImageUIModule.h"
#include "CommonCode/Portable/UI/UISlot/Modules/uGUI/DragUIModule.h"
#include "CommonCode/Portable/UI/UISlot/Modules/uGUI/HoldUIModule.h"
#include "CommonCode/Portable/UI/UISlot/TextUIModule.h"
#include "Game/Core/DataBase/SpriteManager.h"
#include "Game/Core/ECS/Systems/LootSystem/LootSystem.h"
#include "Game/UI/GameCanvasUIController.h"
#include "Game/UI/GameUIManager.h"
#include "Game/UI/ItemInfoController.h"
#include "engine/core/Transform.h"
#include "engine/scenes/Templates.h"
#include "Architecture/EventManager/EventManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Game::Core::Development::Systems {

using Game::Inventory::ItemRecordPtr;
using Patterns::Portable::UI::UISlot::Modules::uGUI::DragUIModule;
using Patterns::Portable::UI::UISlot::Modules::uGUI::HoldUIModule;

// The Image and the Count text are in place before the modules are added and reset, and the slot's
// own Reset comes last, when all four modules are on the object. Keep this order when adding a
// module.
LootUIController::SimpleUISlot* LootUIController::CreateSlotTemplate(Engine::SceneObject& parent) {
    Engine::SceneObject* object = Engine::CreateChild(parent, "LootSlot");
    object->AddComponent<Engine::Image>();
    Engine::CreateChild(*object, "Count")->AddComponent<Engine::Text>();
    object->AddComponent<Patterns::Portable::UI::UISlot::ImageUIModule>()->Reset();
    object->AddComponent<Patterns::Portable::UI::UISlot::TextUIModule>()->Reset();
    object->AddComponent<DragUIModule>()->Reset();
    object->AddComponent<HoldUIModule>();
    auto* slot = object->AddComponent<SimpleUISlot>();
    slot->Reset();
    object->SetActive(false);
    return slot;
}

void LootUIController::Subscribe() {
    StorageUIController::Subscribe();
    // The token is kept because Unsubscribe removes the listener by it.
    if (auto* button = _takeButton.Get()) takeClick_ = button->OnClick().AddListener(this, [this] { TakeAll(); });
}

void LootUIController::Unsubscribe() {
    if (auto* button = _takeButton.Get()) button->OnClick().RemoveListener(takeClick_);
    takeClick_ = {};
    StorageUIController::Unsubscribe();
}

void LootUIController::TakeAll() {
    auto* systems = Patterns::ECS::SystemsManager::Instance();
    // A click does nothing when the systems manager, the loot system or the storage is missing.
    auto* loot = systems ? systems->GetSystem<LootSystem>() : nullptr;
    if (loot && Storage()) loot->TakeAll(Storage());
}

LootUIController::SimpleUISlot* LootUIController::SpawnSlot() {
    auto* spawner = _slotSpawner.Get();
    // Null without a spawner, or when the spawned object is not a SimpleUISlot; callers then leave
    // the row without a slot.
    auto* slot = spawner ? dynamic_cast<SimpleUISlot*>(spawner->Spawn(_slotPrefab.Get())) : nullptr;
    if (slot && _root) slot->GetTransform().SetParent(&_root->GetTransform(), false);
    return slot;
}

// Runs for fresh slots and again on each update, so it sets everything that depends on the row. A
// module missing from the template is skipped and the others are still filled.
void LootUIController::Fill(SimpleUISlot& slot, const ItemRecordPtr& record) {
    if (auto* image = slot.ImageModule())
        if (auto* sprites = ::SpriteManager::Instance()) image->SetSpriteValue(sprites->ToSprite(record->Name()));
    if (auto* text = slot.TextModule()) text->SetTextValue(std::to_string(record->Count()));
    if (auto* drag = slot.Get<DragUIModule>()) drag->InitializeDrag(record);
    if (auto* hold = slot.Get<HoldUIModule>()) {
        // The callback can outlive both the slot and the row, so it holds a Ref that reads as null
        // once the slot is gone, and a plain copy of the id instead of the record.
        Engine::Ref<SimpleUISlot> shown(&slot);
        const std::int32_t itemId = record->Id();
        hold->SetCallback([shown, itemId](bool state) {
            auto* root = Architecture::Core::AbstractArchitectureManager::Instance();
            auto* bus = root ? root->EventManager() : nullptr;
            auto* at = shown.Get();
            if (bus && at)
                bus->PushEvent(
                    Game::UI::ItemInfoController::ShowItemInfo(itemId, state, at->GetTransform().Position()));
        });
    }
}

void LootUIController::ListenStorageChanged() {
    if (auto* spawner = _slotSpawner.Get()) spawner->DespawnAll();
    // Cleared together with the despawn, so no entry keeps pointing at a slot that went back to
    // the spawner.
    _dicSlot.clear();
    if (const auto& storage = Storage())
        for (const ItemRecordPtr& record : storage->AllRecords())
            if (auto* slot = SpawnSlot()) {
                _dicSlot[record->ComplexId()] = slot;
                Fill(*slot, record);
            }
    CloseWhenEmpty();
}

void LootUIController::ListenRecordUpdate(const ItemRecordPtr& record) {
    if (!record) return;
    // Null both for an unknown row and for a slot that was destroyed meanwhile; either way a new
    // slot is spawned and its entry is overwritten.
    SimpleUISlot* slot = SlotOf(record);
    if (!slot) {
        slot = SpawnSlot();
        if (!slot) return;
        _dicSlot[record->ComplexId()] = slot;
    }
    Fill(*slot, record);
}

void LootUIController::ListenRecordDelete(const ItemRecordPtr& record) {
    if (!record) return;
    auto it = _dicSlot.find(record->ComplexId());
    if (it != _dicSlot.end()) {
        // Read before the erase, which destroys the map's Ref.
        SimpleUISlot* slot = it->second.Get();
        _dicSlot.erase(it);
        if (auto* spawner = _slotSpawner.Get(); spawner && slot) spawner->Despawn(slot);
    }
    CloseWhenEmpty();
}

LootUIController::SimpleUISlot* LootUIController::SlotOf(const ItemRecordPtr& record) const {
    // A null record takes the same way out as an unknown one.
    auto it = record ? _dicSlot.find(record->ComplexId()) : _dicSlot.end();
    return it == _dicSlot.end() ? nullptr : it->second.Get();
}

void LootUIController::CloseWhenEmpty() {
    const auto& storage = Storage();
    // No storage means nothing is shown yet, which is not the same as a shown storage that ran
    // empty, so the screen stays.
    if (!storage || storage->SlotsCount() > 0) return;
    if (auto* screens = Game::UI::GameUIManager::Instance())
        screens->SetActiveController<Game::UI::GameCanvasUIController>();
}

}  // namespace Game::Core::Development::Systems
