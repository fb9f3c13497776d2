#include "Game/UI/InventoryUIController.h"

#include <string>

#include "CommonCode/Patterns/Pool/SmartPool.h"
#include "CommonCode/Portable/UI/UISlot/ButtonUIModule.h"
#include "CommonCode/Portable/UI/UISlot/ImageUIModule.h"
#include "CommonCode/Portable/UI/UISlot/Modules/uGUI/DragUIModule.h"
#include "CommonCode/Portable/UI/UISlot/TextUIModule.h"
#include "Game/Core/DataBase/SpriteManager.h"
#include "Game/Core/Storage/Inventory/PlayerStorageManager.h"
#include "engine/core/Transform.h"
#include "engine/scenes/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Game::UI {

namespace {
using Game::Inventory::ItemRecordPtr;
using Patterns::Portable::UI::UISlot::ButtonUIModule;
using Patterns::Portable::UI::UISlot::ImageUIModule;
using Patterns::Portable::UI::UISlot::TextUIModule;
using Patterns::Portable::UI::UISlot::Modules::uGUI::DragUIModule;
}  // namespace

Engine::SceneObject* InventoryUIController::CreateSlotTemplate(Engine::SceneObject& parent) {
    Engine::SceneObject* object = Engine::CreateChild(parent, "InventorySlot");
    object->AddComponent<Engine::Image>();
    object->AddComponent<Engine::Button>();
    Engine::CreateChild(*object, "Count")->AddComponent<Engine::Text>();
    object->AddComponent<ImageUIModule>()->Reset();
    object->AddComponent<TextUIModule>()->Reset();
    object->AddComponent<ButtonUIModule>()->Reset();
    object->AddComponent<DragUIModule>()->Reset();
    object->AddComponent<SimpleUISlot>()->Reset();
    object->SetActive(false);
    return object;
}

void InventoryUIController::Subscribe() {
    StorageUIController::Subscribe();
    SetStorage(Game::Inventory::PlayerStorageManager::InventoryStorage());
}

void InventoryUIController::Unsubscribe() {
    SetStorage(nullptr);
    StorageUIController::Unsubscribe();
}

InventoryUIController::SimpleUISlot* InventoryUIController::Spawn() {
    if (!_slotPrefab) return nullptr;
    Engine::SceneObject* copy = Patterns::Pool::SmartPool::Instance()->Spawn(
        _slotPrefab.Get(), _rootTransform ? &_rootTransform->GetTransform() : nullptr, Engine::Vector3(1, 1, 1));
    SimpleUISlot* slot = copy ? copy->GetComponent<SimpleUISlot>() : nullptr;
    if (slot) _inventorySlots.emplace_back(slot);
    return slot;
}

void InventoryUIController::Fill(SimpleUISlot& slot, const ItemRecordPtr& record) {
    if (auto* text = slot.TextModule()) text->SetTextValue(std::to_string(record->Count()));
    if (auto* image = slot.ImageModule()) {
        if (auto* sprites = ::SpriteManager::Instance()) image->SetSpriteValue(sprites->ToSprite(record->Name()));
        image->SetColor(Engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    }
    if (auto* button = slot.ButtonModule()) button->clickData = record;
    if (auto* drag = slot.Get<DragUIModule>()) drag->InitializeDrag(record);
}

void InventoryUIController::UpdateSlots() {
    const auto& storage = Storage();
    if (!storage) return;
    const std::size_t limit = static_cast<std::size_t>(std::max(0, storage->Limit()));
    // Views that went away (destroyed with their parent) are dropped first.
    std::erase_if(_inventorySlots, [](const Engine::Ref<SimpleUISlot>& s) { return !s.Get(); });
    while (_inventorySlots.size() > limit) {
        if (SimpleUISlot* view = _inventorySlots.back().Get())
            Patterns::Pool::SmartPool::Instance()->Despawn(view->Owner());
        _inventorySlots.pop_back();
    }
    while (_inventorySlots.size() < limit)
        if (!Spawn()) break;
    for (auto& view : _inventorySlots)
        if (SimpleUISlot* slot = view.Get()) slot->Clear();
    for (const ItemRecordPtr& record : storage->AllRecords()) {
        const auto id = record->SlotId();
        SimpleUISlot* slot = id && *id >= 0 && static_cast<std::size_t>(*id) < limit ? GetSlot(*id) : Spawn();
        if (slot) Fill(*slot, record);
    }
}

InventoryUIController::SimpleUISlot* InventoryUIController::GetSlot(
    const std::function<bool(SimpleUISlot&)>& predicate) const {
    for (const auto& view : _inventorySlots)
        if (SimpleUISlot* slot = view.Get(); slot && predicate && predicate(*slot)) return slot;
    return nullptr;
}

InventoryUIController::SimpleUISlot* InventoryUIController::GetSlot(std::int32_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= _inventorySlots.size()) return nullptr;
    return _inventorySlots[static_cast<std::size_t>(index)].Get();
}

}  // namespace Game::UI
