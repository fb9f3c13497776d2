#pragma once
// The info row of the inventory grid. Selecting a slot view inserts five cells (blank, blank, info,
// blank, blank) at the first cell of the row after it, padding the last row with blanks first; the
// info cell shows the item's name, its description (of the base item, without quality prefix) and,
// when the item has a context action, a button that runs it. A new selection replaces the row; none
// (or a click on the info cell) closes it. A selection that carries no item record opens no row and
// logs a warning.
#include <vector>

#include "CommonCode/Portable/UI/UISlot/Modules/SlotSpawner.h"
#include "CommonCode/Portable/UI/UISlot/SimpleUISlot.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/events/Event.h"
#include "engine/types/TypeRegistry.h"

namespace Game::UI {

class InventoryUIController;

class InventoryInfoUIController : public Engine::Component {
public:
    using SimpleUISlot = Patterns::Portable::UI::UISlot::SimpleUISlot;
    static constexpr int RowLength = 5;
    static constexpr int InfoCell = 2;

    Engine::Ref<InventoryUIController> _inventoryUIController;                  // looked up when not set
    Engine::Ref<Patterns::Portable::UI::UISlot::Modules::SlotSpawner> spawner;  // present, not used
    Engine::Ref<Engine::SceneObject> _rootTransform;                            // the grid's root
    Engine::Ref<Engine::SceneObject> infoSlot;   // template: name, description, action button
    Engine::Ref<Engine::SceneObject> emptySlot;  // template: blank filler
    std::vector<Engine::Ref<Engine::SceneObject>> spawnedInfoSlot;

    // Authoring: the info cell (texts "Name" and "Description", an action button spawner) and the blank.
    static Engine::SceneObject* CreateInfoTemplate(Engine::SceneObject& parent);
    static Engine::SceneObject* CreateEmptyTemplate(Engine::SceneObject& parent);

    void CreateInfoSlot(SimpleUISlot* activeInventory);
    void DespawnInfoSlot();
    // The info cell of the open row, none while closed.
    SimpleUISlot* InfoCellSlot() const;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::SceneObject* SpawnCell(Engine::SceneObject* prefab, int siblingIndex);

    Engine::Ref<InventoryUIController> listened_;
    Engine::EventToken selection_;
    Engine::Ref<SimpleUISlot> infoCell_;
};

ENGINE_TYPE(InventoryInfoUIController, "Game.UI.InventoryInfoUIController").Base<Engine::Component>();

}  // namespace Game::UI
