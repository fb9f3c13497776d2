#pragma once
// The equipment screen's preview camera: off when enabled, then on exactly while the screen is shown
// (EquipSystemUIController::OnSupermanSetActive). Disabled, it stops listening.
#include "engine/camera/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Character::EquipSystem {

class InventoryCamera : public Engine::Component {
public:
    Engine::Ref<Engine::Camera> _camera;

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnSupermanSetActive(bool state);

    Engine::EventToken token_;
};

ENGINE_TYPE(InventoryCamera, "Game.Character.EquipSystem.InventoryCamera");

}  // namespace Game::Character::EquipSystem
