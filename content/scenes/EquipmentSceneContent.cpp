#include "EquipmentSceneContent.h"

#include "Architecture/Core/Controller/ControllerInitHelper.h"
#include "CommonCode/Portable/Cameras/FollowTarget.h"
#include "Game/Character/EquipSystem/EquipController.h"
#include "Game/Character/EquipSystem/EquipModel.h"
#include "Game/Character/Player/Attack/WeaponObject.h"
#include "Game/Constants/BalanceConverter.h"
#include "Game/Core/DataBase/DataBaseManager.h"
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
// Gives each weapon template of the PrefabsManager's list its WeaponObject. Which listed templates are
// weapons the design data says, and the scene's DataBaseManager opens it in its own creation hook: so
// this runs in a creation hook ordered after the manager's, not while the scene is being built (asked
// then, the data would come from a second manager made for the purpose). The list also holds
// templates that are no items (the drop sack, world objects, containers): those are skipped quietly.
class WeaponModels : public Engine::Component {
public:
    static constexpr int ExecutionOrder = Game::DataBase::DataBaseManager::ExecutionOrder + 1;

    void OnCreate() override {
        using Game::Constants::BalanceConverter;
        auto* prefabs = Engine::Runtime::Current().FindObjectOfType<PrefabsManager>();
        if (!prefabs || !prefabs->WeaponsList || !Engine::Templates::HasCurrent()) return;
        Engine::Templates& templates = Engine::Templates::Current();
        if (!templates.Has(kFollower)) templates.Register(kFollower, BuildFollower);
        Engine::SceneObject* follower = templates.Get(kFollower);
        for (const auto& listed : prefabs->WeaponsList->Modules()) {
            Engine::SceneObject* model = listed.Get();
            std::int32_t id = 0;
            if (model && BalanceConverter::TryFindId(model->Name(), id) &&
                BalanceConverter::ToItemType(id) == Game::Constants::ItemTypes::Weapon)
                AddWeaponObject(*model, follower);
        }
    }
};
}  // namespace

void EquipmentSceneContent::BuildGameScene(const GameSceneContext& /*scene*/) {
    Engine::SceneObject* equipment = Engine::SceneObject::Create("Equipment");
    equipment->AddComponent<Game::Character::EquipSystem::EquipModel>();
    auto* controller = equipment->AddComponent<Game::Character::EquipSystem::EquipController>();
    equipment->AddComponent<Architecture::Core::Controller::ControllerInitHelper>()->_controllers = {
        Engine::Ref<Engine::Component>(controller)};
}

void EquipmentSceneContent::BuildWeaponModels(const GameSceneContext& /*scene*/) {
    Engine::SceneObject::Create("WeaponModels")->AddComponent<WeaponModels>();
}

}  // namespace Content::Scenes
