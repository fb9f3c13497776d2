/*
 * Finds the controls a hint refers to and keeps the hint window's highlight on the first of them.
 * A completed condition arrives in OnConditionCompleteHelper, which picks or builds a binding and
 * passes it to Bind; Bind records placements, adds click triggers and places the highlight.
 * OnFrame then repeats the placing while _activeData is set. When the window reports that it is
 * hidden, MoveObjectsBackToParent undoes the changes and clears _activeData. A binding is shared
 * between _bindedData and _activeData, so it can outlive its removal from the list.
 */
#include "Systems/HelperSystem/UI/Helper/HelperUIBinder.h"

#include <algorithm>
#include <any>
#include <exception>
#include <string>

#include "CommonCode/Portable/UI/UISlot/ButtonUIModule.h"
#include "CommonCode/Portable/UI/UISlot/Modules/SlotSpawner.h"
#include "CommonCode/Portable/UI/UISlot/SimpleUISlot.h"
#include "Game/Constants/BalanceConverter.h"
#include "Game/Constants/ItemTypes.h"
#include "Game/Core/CraftSystem/UI/CraftingMenuUIController.h"
#include "Game/Core/Storage/Inventory/PlayerStorageManager.h"
#include "Game/Core/Storage/ItemStorage.h"
#include "Game/UI/CraftBlueprintsUIController.h"
#include "Game/UI/GameUIManager.h"
#include "Game/UI/InventoryMenuUIController.h"
#include "Game/UI/InventoryUIController.h"
#include "Systems/HelperSystem/HelperController.h"
#include "Systems/HelperSystem/UI/Helper/HelperUIController.h"
#include "Systems/HelperSystem/Utils/HelperUtils.h"
#include "engine/core/Runtime.h"
#include "engine/log/Debug.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/EventTrigger.h"

namespace UI::Helper {

namespace {

using HelperSystem::Data::MessageType;
using Patterns::Portable::UI::UISlot::SimpleUISlot;
using Objects = std::vector<Engine::Ref<Engine::SceneObject>>;

// The blueprint slot of the first recipe whose result is the "StoneAxe".
Objects CraftSlotObjects() {
    auto* screens = Game::UI::GameUIManager::Instance();
    auto* crafting = screens ? screens->GetControllerRecursive<Game::Craft::UI::CraftingMenuUIController>() : nullptr;
    auto* list = crafting ? crafting->GetControllerRecursive<Game::UI::CraftBlueprintsUIController>() : nullptr;
    if (!list) return {};
    // The list's own spawner reference is preferred; if it is empty, the component is looked up on
    // the list's object.
    auto* spawner = list->spawner ? list->spawner.Get()
                                  : list->Owner()->GetComponent<Patterns::Portable::UI::UISlot::Modules::SlotSpawner>();
    if (!spawner) return {};
    const std::int32_t axe = Game::Constants::BalanceConverter::ToId(HelperUIBinder::StoneAxeName);
    for (const auto& spawned : spawner->Spawned()) {
        auto* slot = dynamic_cast<SimpleUISlot*>(spawned.Get());
        auto* button = slot ? slot->ButtonModule() : nullptr;
        if (!button) continue;
        // The pointer form of any_cast returns null when the click data holds another type, so
        // such a button is skipped instead of raising an exception.
        const auto* pivot = std::any_cast<Game::UI::CraftBlueprintsUIController::PivotPtr>(&button->clickData);
        if (!pivot || !*pivot || (*pivot)->ResultId != axe) continue;
        Engine::Debug::Log("CRAFT SLOT POSITION " + slot->Owner()->GetTransform().Position().ToString());
        return {Engine::Ref<Engine::SceneObject>(slot->Owner())};
    }
    return {};
}

// The inventory grid's view of the slot of the first armour or weapon record.
Objects EquipSlotObjects() {
    auto storage = Game::Inventory::PlayerStorageManager::InventoryStorageIfReady();
    if (!storage) return {};
    Game::Inventory::ItemRecordPtr found;
    for (const auto& record : storage->AllRecords()) {
        if (!record) continue;
        const auto type = Game::Constants::BalanceConverter::ToItemType(record->Id());
        if (type == Game::Constants::ItemTypes::Armour || type == Game::Constants::ItemTypes::Weapon) {
            found = record;
            break;
        }
    }
    // A record may have no slot, and the dereference in the GetSlot call below relies on this
    // check.
    if (!found || !found->SlotId()) return {};
    auto* screens = Game::UI::GameUIManager::Instance();
    auto* menu = screens ? screens->GetControllerRecursive<Game::UI::InventoryMenuUIController>() : nullptr;
    auto* grid = menu ? menu->GetControllerRecursive<Game::UI::InventoryUIController>() : nullptr;
    SimpleUISlot* view = grid ? grid->GetSlot(*found->SlotId()) : nullptr;
    if (!view) return {};
    return {Engine::Ref<Engine::SceneObject>(view->Owner())};
}

}  // namespace

HelperUIController* HelperUIBinder::Window() {
    // HasInstance is asked first so that looking for the window does not itself create the
    // controller.
    auto* controller =
        HelperSystem::HelperController::HasInstance() ? HelperSystem::HelperController::Instance() : nullptr;
    return controller ? controller->UIController() : nullptr;
}

void HelperUIBinder::OnEnable() {
    if (auto* controller = HelperSystem::HelperController::Instance()) {
        // The instance subscribed to is remembered, so OnDisable removes the token from that same
        // object without calling Instance again.
        controller_ = controller;
        condition_ = controller->OnCompleteCondition.Add(this, &HelperUIBinder::OnConditionCompleteHelper);
    }
    viewState_ = HelperUIController::OnViewStateChanged.Add(this, &HelperUIBinder::OnHelperViewStateChangedHandler);
}

void HelperUIBinder::OnDisable() {
    if (auto* controller = controller_.Get()) controller->OnCompleteCondition.Remove(condition_);
    controller_ = nullptr;
    HelperUIController::OnViewStateChanged.Remove(viewState_);
}

void HelperUIBinder::OnFrame() {
    // Repeated each frame because a bound control can move while the hint shows, for example when
    // its list scrolls.
    if (_activeData) CorrectHole(*_activeData);
}

void HelperUIBinder::OnConditionCompleteHelper(MessageType messageType) {
    // Null entries in the list are passed over, and the first binding with this message wins.
    auto it = std::find_if(_bindedData.begin(), _bindedData.end(),
                           [messageType](const auto& d) { return d && d->MessageType == messageType; });
    if (it != _bindedData.end()) {
        // A scene binding names fixed controls and can be reused. A dynamic one may point at slots
        // that have since been rebuilt, so it is dropped and searched for afresh.
        if (!(*it)->IsDynamic) {
            Bind(*it);
            return;
        }
        _bindedData.erase(it);  // looked up again now
    }
    Objects objects;
    try {
        objects = GetObjects(messageType);
    } catch (const std::exception& e) {
        // Raised inside the controller's event: a failed lookup only leaves the hint without a binding.
        Engine::Debug::LogError(std::string("[HelperUIBinder] The controls of a hint could not be found: ") + e.what(),
                                this);
        return;
    }
    if (objects.empty()) return;
    // The last argument makes a click on a found control close the hint.
    auto data = std::make_shared<BinderData>(messageType, std::move(objects), true);
    _bindedData.push_back(data);
    Bind(data);
}

void HelperUIBinder::Bind(const std::shared_ptr<BinderData>& data) {
    // The order matters: placements are recorded before anything changes the controls, and the
    // highlight is set at once instead of waiting for the next frame.
    _activeData = data;
    CacheDataValues(*data);
    CreateTriggers(*data);
    CorrectHole(*data);
}

std::vector<Engine::Ref<Engine::SceneObject>> HelperUIBinder::GetObjects(MessageType messageType) const {
    if (messageType == MessageType::CraftSelectItem) return CraftSlotObjects();
    if (messageType == MessageType::TutorailEquipItem) return EquipSlotObjects();
    return {};
}

void HelperUIBinder::CacheDataValues(BinderData& data) {
    for (const auto& control : data.Objects) {
        Engine::SceneObject* object = control.Get();
        // A control already in the cache keeps its first entry. If it was first seen at sibling
        // index 3 and is bound again while at index 7, it still returns to 3.
        if (!object || data.CacheOf(object)) continue;
        Engine::Transform& t = object->GetTransform();
        const Engine::Vector2 anchored = t.AnchoredPosition();
        data.CachedData.push_back({control, BinderCache(t.Parent(), t.GetSiblingIndex(), t.LocalScale(),
                                                        Engine::Vector3(anchored.x, anchored.y, 0.0f))});
    }
}

void HelperUIBinder::CreateTriggers(BinderData& data) {
    if (!data.CanCloseHelperWindow) return;
    for (const auto& control : data.Objects) {
        Engine::SceneObject* object = control.Get();
        if (!object) continue;
        auto* trigger = object->AddComponent<Engine::EventTrigger>();
        // The window is looked up at the time of the click, not captured here, so a window that
        // has gone by then is simply skipped.
        trigger->AddEntry(Engine::PointerEventKind::Click).AddListener(this, [](Engine::PointerData&) {
            if (auto* window = Window()) window->HideMessage();
        });
        // Remembered so that MoveObjectsBackToParent can destroy the trigger; otherwise a later
        // click on the control would still try to hide a message.
        data.AddedComponents.emplace_back(trigger);
    }
}

void HelperUIBinder::CorrectHole(const BinderData& data) {
    if (data.Objects.empty()) return;
    Engine::SceneObject* first = data.Objects.front().Get();
    auto* window = Window();
    if (!first || !window) return;  // a destroyed control keeps the highlight where it was
    const Engine::Vector3 at = first->GetTransform().Position();
    if (auto* frame = window->HighlightBG()) frame->SetPosition(at);
    Engine::Transform* gestures = window->GestureRoot();
    if (!gestures) return;
    // The root is moved before the scale is worked out, because GetSide is given the root's new
    // position.
    gestures->SetPosition(at);
    if (gestures->ChildCount() > 0) {
        Engine::Transform* hand = gestures->GetChild(0);
        Engine::Vector3 scale = hand->LocalScale();
        // Only x is replaced, by the side value for that position; the hand's y and z scale are
        // kept.
        scale.x = static_cast<float>(HelperSystem::Utils::HelperUtils::GetSide(gestures->Position()));
        hand->SetLocalScale(scale);
    }
}

void HelperUIBinder::OnHelperViewStateChangedHandler(bool isActive, Engine::SceneObject* /*view*/) {
    // Hiding with no active binding has nothing to undo, which also covers hints whose controls
    // were not found.
    if (isActive || !_activeData) return;
    MoveObjectsBackToParent(*_activeData);
}

void HelperUIBinder::MoveObjectsBackToParent(BinderData& data) {
    for (const auto& control : data.Objects) {
        Engine::SceneObject* object = control.Get();
        // CacheOf returns null for a destroyed control, so the check below also guards the use of
        // object.
        const BinderCache* cache = data.CacheOf(object);
        if (!cache) continue;
        Engine::Transform& t = object->GetTransform();
        // The parent is restored first, because a sibling index and an anchored position are
        // relative to it. If the old parent is gone, the control stays under its present one.
        if (Engine::Transform* parent = cache->ObjectParent(); parent && t.Parent() != parent) t.SetParent(parent);
        t.SetSiblingIndex(cache->SiblingID());
        t.SetLocalScale(cache->Scale());
        // For dynamic bindings the anchored position is left as it is now.
        if (!data.IsDynamic) t.SetAnchoredPosition({cache->AnchoredPosition().x, cache->AnchoredPosition().y});
    }
    // Controls destroyed meanwhile leave their entries here.
    std::erase_if(data.CachedData, [](const BinderData::CachedEntry& e) { return !e.object; });
    auto& runtime = Engine::Runtime::Current();
    for (const auto& added : data.AddedComponents)
        if (Engine::Component* component = added.Get(); component && !component->DestroyPending())
            runtime.Destroy(component);
    data.AddedComponents.clear();
    // Must stay the last step: if the binding was already erased from _bindedData, this releases
    // its last owner and data becomes a dangling reference.
    _activeData = nullptr;
}

void HelperUIBinder::InitializeNames() {
    // Null entries are skipped, and any name already set is overwritten.
    for (const auto& data : _bindedData)
        if (data) data->name = Engine::TypeRegistry::EnumName(data->MessageType);
}

void HelperUIBinder::MoveObjectsToHelperCanvas(BinderData& data) {
    auto* window = Window();
    Engine::Transform* external = window ? window->ParentForExternalUI() : nullptr;
    if (!external) return;
    // Placements have to be cached before this runs, since MoveObjectsBackToParent returns only
    // controls that have a cache entry.
    for (const auto& control : data.Objects)
        if (Engine::SceneObject* object = control.Get()) object->GetTransform().SetParent(external);
}

}  // namespace UI::Helper
