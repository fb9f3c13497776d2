#pragma once
// The pop-up of one item's context action, opened over the tapped slot view (the scene calls
// SetActive with that view). Closed: no active record, its behaviours off, detached. Open: exactly
// one record, one button under _root labelled with the action's name, the menu at SpawnOffset over
// the slot, the behaviours on.
//
// - SetActive(slot): none closes it; a slot whose click data is no item record closes it with the
//   error "Not Inventory Record;"; a second tap on the same item closes it; else the record becomes
//   the active one ("ContextMenu SetActive " + id), the old buttons go back to the pool and the button
//   is spawned, or, for an item without an action, the error "<type> Action Not Found!" and it closes.
// - DisableAndClear(root): the pooled children of root (default _root) go back to the pool, the active
//   record is cleared, the menu detaches and its behaviours are disabled.
// - CreateButton(record, type, root): one button using Use(record, type), or closes when unusable.
#include <vector>

#include "Architecture/Core/View/UIController.h"
#include "Game/Constants/ItemTypes.h"
#include "Game/Core/Storage/ItemStorage.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace Patterns::Portable::UI::UISlot {
class SimpleUISlot;
}

namespace Game::UI {

class ContextMenuUIController : public Architecture::Core::View::UIController {
public:
    using SimpleUISlot = Patterns::Portable::UI::UISlot::SimpleUISlot;

    // Scene data.
    Engine::Ref<Engine::SceneObject> _buttonPrefab;
    Engine::Ref<Engine::SceneObject> _root;
    std::vector<Engine::Ref<Engine::Component>> _disableComponents;
    Engine::Vector3 SpawnOffset{0.0f, 75.0f, 0.0f};

    const Game::Inventory::ItemRecordPtr& ActiveInventoryRecord() const { return _activeInventoryRecord; }

    void SetActive(SimpleUISlot* slot);
    void DisableAndClear(Engine::Transform* root = nullptr);
    void SetActiveBehaviours(bool state);
    void CreateButton(const Game::Inventory::ItemRecordPtr& record, Game::Constants::ItemTypes type,
                      Engine::Transform* root);

    void OnCreate() override;

private:
    using UIController::SetActive;

    // A button from the template under the root, cleared, labelled and wired; none without a template.
    SimpleUISlot* SpawnButton(const Game::Inventory::ItemRecordPtr& record, Engine::Transform* root);
    Engine::Transform* Root() const;

    Game::Inventory::ItemRecordPtr _activeInventoryRecord;
};

}  // namespace Game::UI
