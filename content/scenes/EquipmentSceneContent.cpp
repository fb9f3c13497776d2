#include "EquipmentSceneContent.h"

#include "Architecture/Core/Controller/ControllerInitHelper.h"
#include "CommonCode/Portable/Cameras/FollowTarget.h"
#include "Game/Character/EquipSystem/EquipController.h"
#include "Game/Character/EquipSystem/EquipModel.h"
#include "Game/Character/Player/Attack/WeaponObject.h"
#include "Game/Constants/BalanceConverter.h"
#include "Game/Core/DataBase/PrefabsManager.h"
#include "engine/core/Runtime.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scenes/Templates.h"

namespace Content::Scenes {

namespace {
constexpr const char* kFollower = "WeaponTrailFollower";

void BuildFollower(Engine::SceneObject& follower) {
    auto* follow = follower.AddComponent<Patterns::Portable::Cameras::FollowTarget>();
    follow->PositionSyncSpeed = Engine::Vector3::One();
    follow->RotationSyncSpeed = Engine::Vector3::One();
}

void AddWeaponObject(Engine::SceneObject& model, Engine::SceneObject* follower) {
    using Game::Character::PlayerAttack::WeaponObject;
    if (model.GetComponent<WeaponObject>()) return;
    auto* weapon = model.AddComponent<WeaponObject>();
    Engine::SceneObject* spawn = Engine::CreateChild(model, "ShellSpawnDot");
    spawn->GetTransform().SetLocalPosition(Engine::Vector3(0.0f, 0.0f, 0.5f));
    weapon->ShellSpawnDot = &spawn->GetTransform();
    Engine::SceneObject* flash = Engine::CreateChild(model, "Flash");
    flash->GetTransform().SetLocalPosition(Engine::Vector3(0.0f, 0.0f, 0.6f));
    flash->SetActive(false);
    weapon->go = flash;
    Engine::SceneObject* trail = Engine::CreateChild(model, "Trail");
    trail->GetTransform().SetLocalPosition(Engine::Vector3(0.0f, 0.0f, 0.8f));
    auto* particles = trail->AddComponent<Engine::ParticleSystem>();
    particles->playOnAwake = false;
    particles->emissionEnabled = false;
    weapon->Trail = particles;
    if (follower) weapon->SyncerPrefab = follower->GetComponent<Patterns::Portable::Cameras::FollowTarget>();
}
}  // namespace

void EquipmentSceneContent::BuildGameScene(const GameSceneContext& /*scene*/) {
    Engine::SceneObject* equipment = Engine::SceneObject::Create("Equipment");
    equipment->AddComponent<Game::Character::EquipSystem::EquipModel>();
    auto* controller = equipment->AddComponent<Game::Character::EquipSystem::EquipController>();
    equipment->AddComponent<Architecture::Core::Controller::ControllerInitHelper>()->_controllers = {
        Engine::Ref<Engine::Component>(controller)};
}

void EquipmentSceneContent::BuildWeaponModels(const GameSceneContext& /*scene*/) {
    auto* prefabs = Engine::Runtime::Current().FindObjectOfType<PrefabsManager>();
    if (!prefabs || !prefabs->WeaponsList || !Engine::Templates::HasCurrent()) return;
    Engine::Templates& templates = Engine::Templates::Current();
    if (!templates.Has(kFollower)) templates.Register(kFollower, BuildFollower);
    Engine::SceneObject* follower = templates.Get(kFollower);
    for (const auto& listed : prefabs->WeaponsList->Modules()) {
        Engine::SceneObject* model = listed.Get();
        std::int32_t id = 0;
        if (model && Game::Constants::BalanceConverter::ToId(model->Name(), id) &&
            Game::Constants::BalanceConverter::ToItemType(id) == Game::Constants::ItemTypes::Weapon)
            AddWeaponObject(*model, follower);
    }
}

}  // namespace Content::Scenes
