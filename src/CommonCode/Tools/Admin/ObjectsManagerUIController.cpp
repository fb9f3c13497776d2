/*
 * Builds a pooled row of buttons for each listed scene object and lets those buttons toggle or
 * move it. OnCreate spawns the rows from Spawner and then fills each row from the row's own nested
 * spawner, while OnDestroyed returns the rows.
 */
#include "CommonCode/Tools/Admin/ObjectsManagerUIController.h"

#include "CommonCode/Tools/Admin/AdminSlots.h"
#include "engine/types/TypeRegistry.h"

namespace Tools::Admin {

ENGINE_TYPE(ObjectsManagerUIController, "Tools.Admin.ObjectsManagerUIController").Base<Engine::Component>();

using Patterns::Portable::UI::UISlot::Modules::SpawnerUIModule;

void ObjectsManagerUIController::OnCreate() {
    auto* spawner = Spawner ? Spawner->SlotSpawner() : nullptr;
    for (const auto& object : _objects) {
        if (!object) continue;
        // Without a spawner or prefab no row can be made for the later objects either, so the loop
        // stops here; a missing object or a failed row only skips its own turn.
        if (!spawner || !spawner->Prefab()) break;
        auto* row = SpawnButton(spawner, spawner->Prefab(), object->Name(), nullptr);
        if (!row) continue;
        row->GetTransform().SetLocalPosition(Engine::Vector3(0, 0, 0));
        // The row carries its own SpawnerUIModule below it, and the two action buttons are spawned
        // there, not in the outer list.
        auto* buttons = row->Owner()->GetComponentInChildren<SpawnerUIModule>(true);
        auto* list = buttons ? buttons->SlotSpawner() : nullptr;
        if (!list) continue;
        // The lambdas hold their own copy of the reference, as they run long after this loop; the
        // handlers test the object for null at each click.
        Engine::Ref<Engine::SceneObject> target = object;
        SpawnButton(list, list->Prefab(), "Active", [this, target](SimpleUISlot* s) { SwapActive(s, target.Get()); });
        SpawnButton(list, list->Prefab(), "Respawn", [this, target](SimpleUISlot* s) { Respawn(s, target.Get()); });
    }
}

void ObjectsManagerUIController::OnDestroyed() {
    if (auto* spawner = Spawner ? Spawner->SlotSpawner() : nullptr) spawner->DespawnAll();
}

void ObjectsManagerUIController::SwapActive(SimpleUISlot* /*slot*/, Engine::SceneObject* object) {
    if (object) object->SetActive(!object->ActiveSelf());
}

void ObjectsManagerUIController::Respawn(SimpleUISlot* /*slot*/, Engine::SceneObject* object) {
    // Only the position changes; rotation and active state stay as they are, and without Point the
    // click does nothing.
    if (object && Point) object->GetTransform().SetPosition(Point->Position());
}

}  // namespace Tools::Admin
