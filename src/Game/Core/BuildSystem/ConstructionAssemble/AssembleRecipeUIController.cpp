/*
 * Draws a site's required resources as spawned slots and turns drops on them into deliveries.
 * Initialize takes the rows and the storage from the site, and every record update of that storage
 * redraws the list from the rows kept since then. Slots hold no counts of their own: each redraw
 * sums the storage again. Drops and returns go through the AssembleController, so this class never
 * moves items itself; what it shows follows from the storage's events.
 */
#include "Game/Core/BuildSystem/ConstructionAssemble/AssembleRecipeUIController.h"

#include "CommonCode/Portable/UI/UISlot/Modules/BackgroundUIModule.h"
#include "CommonCode/Portable/UI/UISlot/Modules/BorderUIModule.h"
#include "CommonCode/Portable/UI/UISlot/Modules/uGUI/DropUIModule.h"
#include "CommonCode/Portable/UI/UISlot/Modules/uGUI/HoldUIModule.h"
#include "Game/Constants/BalanceConverter.h"
#include "Game/Core/BuildSystem/ConstructionAssemble/AssembleController.h"
#include "Game/Core/DataBase/SpriteManager.h"
#include "Architecture/EventManager/EventManager.h"
#include "Game/Core/ECS/Systems/SystemEvents.h"
#include "Game/Core/Storage/ItemStorageController.h"
#include "Game/UI/ItemInfoController.h"
#include "engine/core/Runtime.h"
#include "engine/log/Debug.h"
#include "engine/scenes/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Game::BuildSystem::ConstructionAssemble {

using Game::Inventory::ItemRecordPtr;
using namespace Patterns::Portable::UI::UISlot;
using namespace Patterns::Portable::UI::UISlot::Modules;

namespace {

const Engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

// An id without a name is looked up as an empty name. Without a sprite manager the sprite stays as
// it was, but the tint is still reset.
void ShowIcon(SimpleUISlot& slot, std::int32_t itemId) {
    auto* image = slot.ImageModule();
    if (!image) return;
    if (auto* sprites = ::SpriteManager::Instance())
        image->SetSprite(sprites->ToSprite(Game::Constants::BalanceConverter::ToName(itemId).value_or("")));
    // White leaves the sprite's own colours unchanged, whatever tint the image had before.
    image->SetColor(kWhite);
}

}  // namespace

// The injected controller wins; otherwise each call searches the running scene. The result is null
// when there is no runtime or no such object, so callers must check it.
AssembleController* AssembleRecipeUIController::Controller() const {
    if (auto* injected = IControllerHandler<AssembleController>::Controller()) return injected;
    return Engine::Runtime::HasCurrent() ? Engine::Runtime::Current().FindObjectOfType<AssembleController>() : nullptr;
}

// Can be called again for another site. The old subscription must go before _storage is replaced,
// because its token belongs to the old storage; otherwise that site's updates would still redraw
// this list. A null component leaves no rows and a target id of 0.
void AssembleRecipeUIController::Initialize(AssembleComponent* component) {
    if (_storage) _storage->OnRecordUpdated.Remove(updated_);
    _component = component;
    _storage = AssembleController::SiteStorage(component);
    _balance = component ? AssembleController::GetRecords(*component) : decltype(_balance){};
    if (_storage) updated_ = _storage->OnRecordUpdated.Add(this, [this](const ItemRecordPtr& r) { UpdateRecord(r); });
    SpawnResults(component ? component->TargetId : 0);
    UpdateRecipeSlots(_balance);
}

// The changed record is ignored, since one resource may be spread over several records and only a
// new sum is right. The rows come from _balance, so a change to the site's rows shows only after
// another Initialize.
void AssembleRecipeUIController::UpdateRecord(const ItemRecordPtr& /*record*/) {
    auto* component = _component.Get();
    SpawnResults(component ? component->TargetId : 0);
    UpdateRecipeSlots(_balance);
}

void AssembleRecipeUIController::SpawnResults(std::int32_t resultId) {
    auto* list = _spawner.Get();
    auto* slot = list ? dynamic_cast<SimpleUISlot*>(list->Spawn()) : nullptr;
    if (!slot) return;
    slot->Clear();
    ShowIcon(*slot, resultId);
    if (auto* background = slot->Get<BackgroundUIModule>()) background->SetBackgroundColor({0.0f, 0.0f, 0.0f, 0.0f});
}

// Rebuilds the list from nothing: the old slots go first, or each update would append another set
// of rows. Slots follow the order of the rows.
void AssembleRecipeUIController::UpdateRecipeSlots(const std::vector<AssembleComponent::CraftRecordPtr>& rows) {
    auto* list = _spawner.Get();
    if (!list) return;
    list->DespawnAll();
    for (const auto& row : rows) InitializeSlot(dynamic_cast<SimpleUISlot*>(list->Spawn()), row);
}

// Skips a null row, and also a spawned object that is not a SimpleUISlot, which arrives here as
// null from the cast.
void AssembleRecipeUIController::InitializeSlot(SimpleUISlot* slot, const AssembleComponent::CraftRecordPtr& row) {
    if (!slot || !row) return;
    slot->Clear();
    // Sums all records of the resource: with records of 3 and 4 and a need of 10 the text is
    // "7/10". Without a storage the count is 0.
    const std::int32_t have = _storage ? AssembleController::GetItemTotalCount(row->ResourceId, *_storage) : 0;
    if (auto* text = slot->TextModule())
        text->SetTextValue(std::to_string(have) + "/" + std::to_string(row->ResourceCount));
    ShowIcon(*slot, row->ResourceId);
    if (auto* button = slot->ButtonModule()) button->clickData = row;
    // The drop module is created when the slot lacks one, while the border and hold modules below
    // are optional parts of the template.
    slot->FirstOrCreate<uGUI::DropUIModule>()->SetHandler(
        [this](DragUIModule* dragged, SimpleUISlot* target) { HandleDrop(dragged, target); });
    if (auto* border = slot->Get<BorderUIModule>()) {
        const bool full = have == row->ResourceCount;
        border->Border(full, full ? 1 : 0);
    }
    if (auto* hold = slot->Get<uGUI::HoldUIModule>()) {
        // The callback can outlive this call, so it keeps a Ref that is checked on use and a copy
        // of the id. The position is read when the hold happens, not now.
        Engine::Ref<SimpleUISlot> held(slot);
        const std::int32_t id = row->ResourceId;
        hold->OnHoldState.Add(slot, [held, id](bool state) {
            auto* s = held.Get();
            auto* bus = Game::Core::Development::Systems::RootEventManager();
            if (s && bus)
                bus->PushEvent(Game::UI::ItemInfoController::ShowItemInfo(id, state, s->GetTransform().Position()));
        });
    }
}

// The record alone decides what is delivered. The slot it lands on serves only for the logged
// index, so dropping wood on the stone slot still delivers wood.
void AssembleRecipeUIController::HandleDrop(DragUIModule* dragged, SimpleUISlot* slot) {
    ItemRecordPtr record;
    // The pointer form of any_cast yields null for a payload of another type instead of throwing,
    // so foreign drags end with an empty record.
    if (dragged)
        if (const auto* data = std::any_cast<ItemRecordPtr>(&dragged->Data())) record = *data;
    // Stays -1 when the slot is not among the spawned ones.
    int index = -1;
    if (auto* list = _spawner.Get())
        for (std::size_t i = 0; i < list->Spawned().size(); ++i)
            if (list->Spawned()[i].Get() == slot) index = static_cast<int>(i);
    Engine::Debug::Log("[AssembleUIController] -> HandleDrop " + (record ? record->ToString() : std::string(" null ")) +
                           " " + std::to_string(index),
                       this);
    if (!record) return;
    auto* registry = Game::Inventory::ItemStorageController::Instance();
    auto* controller = Controller();
    if (registry && controller) controller->CollectResource(_component.Get(), record, registry->GetStorage(record));
}

void AssembleRecipeUIController::ReturnItems() {
    if (auto* controller = Controller()) controller->ReturnItems(_component.Get());
}

SimpleUISlot* AssembleRecipeUIController::CreateSlotTemplate(Engine::SceneObject& parent, const std::string& name) {
    Engine::SceneObject* object = Engine::CreateChild(parent, name);
    object->AddComponent<Engine::Image>();
    object->AddComponent<Engine::Button>();
    Engine::CreateChild(*object, "Count")->AddComponent<Engine::Text>();
    auto* frame = Engine::CreateChild(*object, "Border")->AddComponent<Engine::Image>();
    object->AddComponent<ButtonUIModule>()->Reset();
    object->AddComponent<ImageUIModule>()->Reset();
    object->AddComponent<TextUIModule>()->Reset();
    // The frame is assigned explicitly as the child's Image, since the slot's root carries an
    // Image of its own.
    object->AddComponent<BorderUIModule>()->_border = frame;
    object->AddComponent<uGUI::DropUIModule>();
    object->AddComponent<uGUI::HoldUIModule>();
    auto* slot = object->AddComponent<SimpleUISlot>();
    slot->Reset();
    object->SetActive(false);
    return slot;
}

}  // namespace Game::BuildSystem::ConstructionAssemble
