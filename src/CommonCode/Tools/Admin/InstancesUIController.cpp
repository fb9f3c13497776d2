/*
 * Fills the spawner with buttons when enabled and empties it when disabled, so the list is rebuilt
 * from InstanceLocations each time. A press runs through the slot's callback into Move.
 */
#include "CommonCode/Tools/Admin/InstancesUIController.h"

#include "CommonCode/Tools/Admin/AdminSlots.h"
#include "Game/Character/Humanoid/HumanoidController.h"
#include "Game/Character/Player/PlayerObject.h"
#include "engine/types/TypeRegistry.h"

namespace Tools::Admin {

ENGINE_TYPE(InstancesUIController, "Tools.Admin.InstancesUIController").Base<Engine::Component>();

void InstancesUIController::OnEnable() {
    if (!InstanceLocations) return;
    auto* spawner = Spawner ? Spawner->SlotSpawner() : nullptr;
    for (const auto& location : InstanceLocations->Modules()) {
        if (!location) continue;
        // Captured as a Ref, so an object destroyed while the list is shown reads as null and Move
        // does nothing.
        Engine::Ref<Engine::SceneObject> target = location;
        SpawnButton(spawner, spawner ? spawner->Prefab() : nullptr, location->Name(),
                    [this, target](SimpleUISlot* s) { Move(s, target.Get()); });
    }
}

void InstancesUIController::OnDisable() {
    if (Spawner) Spawner->Clear();
}

void InstancesUIController::Move(SimpleUISlot* /*slot*/, Engine::SceneObject* target) {
    auto* player = Game::Player::PlayerObject::Instance();
    auto* body = player ? player->HumanoidController.Get() : nullptr;
    if (!body || !target) return;
    // Only the position is set; the target's rotation is not taken over.
    body->Owner()->GetTransform().SetPosition(target->GetTransform().Position());
}

}  // namespace Tools::Admin
