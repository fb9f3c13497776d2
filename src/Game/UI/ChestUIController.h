#pragma once
// The chest panel of the inventory menu: the active chest's slots beside the inventory grid, and the
// take-all and put-all buttons.
//
// - Shown: listens to the chest controller's selection, whole changes and row events, and to the two
//   buttons; hidden: lets go of them. Showing again without a new selection does not redraw.
// - UpdateOnOpen(chest): the slot database's rows of the chest's handler id; every view cleared; views
//   0 .. Capacity - 1 made; each row drawn in the view of its slot id (-1 for a row without one); the
//   button group over every view; empty views at or beyond the capacity go back to the pool (views of
//   rows beyond it stay).
// - A written row redraws its view; a deleted row clears its view ("UISlot !isExists" when it has none).
// - HandleDrop(drag, target): the dragged record goes to the target's slot of the chest through its
//   own storage's Move; no record, a target outside the panel or a record of no registered storage
//   moves nothing (the last is logged as a GameException "Null Storage: ...").
#include <cstdint>
#include <map>

#include "Architecture/Core/View/UIController.h"
#include "CommonCode/Portable/UI/Buttons/GameButtonGroup.h"
#include "CommonCode/Portable/UI/UISlot/Modules/uGUI/DragUIModule.h"
#include "CommonCode/Portable/UI/UISlot/SimpleUISlot.h"
#include "Game/Core/Storage/ItemStorage.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/events/Event.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/Button.h"

namespace Game::Interaction::GameInteractables {
class ChestModule;
}

namespace Game::UI {

class ChestController;

class ChestUIController : public Architecture::Core::View::UIController {
public:
    using SimpleUISlot = Patterns::Portable::UI::UISlot::SimpleUISlot;
    using DragUIModule = Patterns::Portable::UI::UISlot::Modules::uGUI::DragUIModule;
    using ChestModule = Game::Interaction::GameInteractables::ChestModule;
    using ItemRecordPtr = Game::Inventory::ItemRecordPtr;
    static constexpr std::int32_t NoSlotKey = -1;

    Engine::Ref<Patterns::Portable::UI::Buttons::GameButtonGroup> _buttonGroup;  // scene data
    Engine::Ref<Engine::SceneObject> _rootTransform;                             // scene data
    Engine::Ref<Engine::SceneObject> _slotPrefab;                                // scene data (pooled)
    std::map<std::int32_t, Engine::Ref<SimpleUISlot>> _chestSlots;
    Engine::Ref<ChestModule> _activeChest;
    Engine::Ref<Engine::Button> _takeAllButton;  // scene data
    Engine::Ref<Engine::Button> _putAllButton;   // scene data

    // Authoring: a chest slot view (icon, count, fill, button, drag, drop) named "Slot" under `parent`.
    static Engine::SceneObject* CreateSlotTemplate(Engine::SceneObject& parent);

    void UpdateChestSelection(ChestModule* chest);
    void CreateSlots();
    void UpdateOnOpen(ChestModule* chest);
    void InitializeSlot(const ItemRecordPtr& record);
    SimpleUISlot* GetOrCreateSlot(std::int32_t slotId);
    SimpleUISlot* Spawn(std::int32_t slotId);
    void Clear(SimpleUISlot* view);
    void Clear(std::int32_t slotId);
    void DespawnExtras(ChestModule* chest);
    void ListenRecordUpdate(const ItemRecordPtr& record);
    void ListenRecordDelete(const ItemRecordPtr& record);
    void HandleDrop(DragUIModule* drag, SimpleUISlot* target);
    void TakeAll();
    void PutAll();

    // The view under a key, none when there is none.
    SimpleUISlot* SlotAt(std::int32_t key) const;

protected:
    void Subscribe() override;
    void Unsubscribe() override;

private:
    Engine::Ref<ChestController> listened_;
    Engine::Ref<Engine::Button> listenedTake_, listenedPut_;
    Engine::EventToken selected_, updated_, recordUpdated_, recordDeleted_, take_, put_;
};

ENGINE_TYPE(ChestUIController, "Game.UI.ChestUIController").Base<Architecture::Core::View::UIController>();

}  // namespace Game::UI
