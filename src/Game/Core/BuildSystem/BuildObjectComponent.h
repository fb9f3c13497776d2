#pragma once
// The component of every construction part: what kind of part it is, how many matrix cells it fills
// (`Size`, (0, 1, 0) unless the template sets it: a wrong size gives a wrong matrix insert), the matrix
// holding it (`MatrixId`, 0 = none; templates keep 0), the surfaces it may stand on (`Tags`, empty =
// it must connect), what wakes up once it is placed and the box collider standing for its bulk.
//
// - `CreateGameId()`: the entity's id component (the one on the object or its children, else a new
//   one) registered with the identity system, added to the entity's modules. An existing id is kept.
// - `SetGameId(id)`: a restored id. An id component already there logs "Game Id Was Already Set:
//   <old> -> <new> " and takes the new id. The id is registered with the identity system (a clash is
//   logged by that system and the part gets a fresh id), so nothing created later takes it.
// - `Place(saveByOwnId, navMesh)`: behaviours, colliders, the navigation piece when asked, full health,
//   the dead marker off, a chest's storage. `saveByOwnId` has no effect.
// - `SetActiveCombines(offset, state)`: the first joining piece whose doubled local offset (turned into
//   the world, rounded to 0.1) matches the offset turned half a turn about up is deactivated.
// - `BuildCollider()`: the stored box collider, else the one on the object, else the first among its
//   children (stored); none logs "[BuildObject] get_BuildCollider : BoxCollider Not Found " + name.
#include <cstdint>
#include <string>
#include <vector>

#include "CommonCode/Patterns/ECS/GameEntity.h"
#include "CommonCode/Patterns/Modularity/LogicComponent.h"
#include "Game/Core/BuildSystem/BuildType.h"
#include "Game/Core/BuildSystem/IMatrixPart.h"
#include "Game/Core/BuildSystem/ObjectVector3Pair.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/VectorInt.h"
#include "engine/physics/BoxCollider.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Core::Development::Components {
class GameIdComponent;
class IGameIdentifier;
}  // namespace Game::Core::Development::Components
namespace Game::CombatSystem {
class DamageReceiver;
}

namespace Game::BuildSystem {

class BuildRootObject;

class BuildObjectComponent : public Patterns::Modularity::LogicComponent<Patterns::ECS::GameEntity>,
                             public IMatrixPart {
public:
    using GameIdComponent = Game::Core::Development::Components::GameIdComponent;

    std::int32_t MatrixId() const override { return _matrixId; }
    void SetMatrixId(std::int32_t value) override { _matrixId = value; }
    const std::vector<std::string>& Tags() const { return tags; }

    Engine::BoxCollider* BuildCollider();
    void SetBuildCollider(Engine::BoxCollider* collider) { _buildCollider = collider; }
    Game::CombatSystem::DamageReceiver* DamageReceiver();
    Game::Core::Development::Components::IGameIdentifier* GameId();
    // The root this part hangs on, or none.
    BuildRootObject* GetParent() const;
    void SetParent(BuildRootObject* root);

    GameIdComponent* CreateGameId();
    void SetGameId(std::int32_t instanceId);
    // SetGameId without the report of an id already set (an id moved over from a replaced part).
    GameIdComponent* TakeOverGameId(std::int32_t instanceId);

    void Place(bool saveByOwnId, bool navMesh);
    void SetActiveBehaviours(bool state);
    void StartPlacing() { SetActiveBehaviours(false); }
    void ActivateColliders();
    void AddNavMesh();
    void SetActiveCombines(const Engine::Vector3& worldSpaceCombines, bool state);

    // Authoring commands ("Find Interactables", "Init Colliders", "Debug Matrix Position").
    void Find();
    void InitColliders();
    void DebugMatrixPosition();

    // scene data, in declaration order
    Engine::Ref<BuildRootObject> Parent;
    Game::BuildSystem::BuildType BuildType = Game::BuildSystem::BuildType::Null;
    Engine::Vector3Int Size{0, 1, 0};
    std::int32_t _matrixId = 0;
    std::vector<std::string> tags;
    Engine::Ref<Engine::BoxCollider> _buildCollider;
    std::vector<Engine::Ref<Engine::Collider>> _colliders;
    Engine::Quaternion quaternion180Y{0.0f, 1.0f, 0.0f, 0.0f};
    std::vector<ObjectVector3Pair> combineDeactivate;
    std::vector<Engine::Ref<Engine::Component>> _activateBehaviours;
    Engine::Ref<Engine::SceneObject> _dynamicNavMesh;

private:
    GameIdComponent* TakeGameId();
};

ENGINE_TYPE(BuildObjectComponent, "Game.BuildSystem.BuildObjectComponent")
    .Base<Patterns::Modularity::SerializableMonoModule>()
    .Implements<IMatrixPart>()
    .Field("_matrixId", &BuildObjectComponent::_matrixId);

}  // namespace Game::BuildSystem
