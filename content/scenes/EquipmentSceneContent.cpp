#include "EquipmentSceneContent.h"

#include "Architecture/Core/Controller/ControllerInitHelper.h"
#include "Game/Character/EquipSystem/EquipController.h"
#include "Game/Character/EquipSystem/EquipModel.h"

namespace Content::Scenes {

void EquipmentSceneContent::BuildGameScene() {
    Engine::SceneObject* equipment = Engine::SceneObject::Create("Equipment");
    equipment->AddComponent<Game::Character::EquipSystem::EquipModel>();
    auto* controller = equipment->AddComponent<Game::Character::EquipSystem::EquipController>();
    equipment->AddComponent<Architecture::Core::Controller::ControllerInitHelper>()->_controllers = {
        Engine::Ref<Engine::Component>(controller)};
}

}  // namespace Content::Scenes
