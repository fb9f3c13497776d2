#pragma once
// One placement in progress: the part being placed (the ghost), the aiming camera, where the part
// comes from (one source: an inventory stack, a placed object being moved, or a building recipe) and
// what the last check chose. Every placement gets a new one.
//
// - `IsConnected()`: a root and a dot were chosen for snapping. `CanBeRoot()`: the part can found a
//   matrix. `IsActive()`: part and camera set, and the source is an item or a recipe.
// - `SetBuildState(state)`: an unchanged state does nothing; `Error` tints the ghost red
//   (1.5, 0.5, 0.5, 0.29999995), `Default`/`Active` green (0.5, 1.5, 0.5, 0.29999995); `Builded` removes
//   the preview materials. The tint goes through the controller's preview effector.
// - `UpdateConnections(parts, point)`: the nearest free, stable dot of the parts' roots (parts in no
//   matrix, and roots without a carcass, are passed over; the first of equals wins). `ConnectionDot`
//   keeps its old value when none is found; `ConnectionRoot` is cleared.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Game/Core/BuildSystem/BuildState.h"
#include "Game/Core/BuildSystem/Scriptable/CarcassDot.h"
#include "Game/Core/DataBase/Classes/CraftPivot.h"
#include "Game/Core/Storage/IItemStorage.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/PhysicsTypes.h"

namespace Game::Modules::Pickupable {
class ReplaceModule;
}

namespace Game::BuildSystem {

class BuildObjectComponent;
class BuildRootObject;
class ConstructController;

class PlacingData {
public:
    using CarcassDot = SciptableObjects::Buildings::CarcassDot;
    using CraftPivotPtr = std::shared_ptr<Game::DataBase::Classes::CraftPivot>;

    static constexpr Engine::Color ErrorTint{1.5f, 0.5f, 0.5f, 0.29999995f};
    static constexpr Engine::Color ActiveTint{0.5f, 1.5f, 0.5f, 0.29999995f};

    PlacingData(ConstructController* controller, Engine::Transform* raycastRoot, BuildObjectComponent* buildObject);
    PlacingData(ConstructController* controller, Engine::Transform* raycastRoot, BuildObjectComponent* buildObject,
                Game::Inventory::ItemRecordPtr itemRecord);
    PlacingData(ConstructController* controller, Engine::Transform* raycastRoot, BuildObjectComponent* buildObject,
                Game::Modules::Pickupable::ReplaceModule* replaceModule);
    PlacingData(ConstructController* controller, Engine::Transform* raycastRoot, BuildObjectComponent* buildObject,
                CraftPivotPtr craftPivot);
    virtual ~PlacingData() = default;

    bool IsConnected() const;
    bool CanBeRoot() const;
    bool IsActive() const;

    Game::BuildSystem::BuildState BuildState() const { return buildState_; }
    void SetBuildState(Game::BuildSystem::BuildState value);

    void UpdateConnections(const std::vector<BuildObjectComponent*>& parts, const Engine::Vector3& point);

    // in declaration order
    float MaxLegth = 15.0f;
    Engine::Ref<ConstructController> Controller;
    Engine::Ref<Engine::Transform> RaycastRoot;
    Engine::Ref<BuildObjectComponent> BuildObject;
    Engine::Ref<BuildRootObject> ConnectionRoot;
    std::optional<CarcassDot> ConnectionDot;
    Game::Inventory::ItemRecordPtr ItemRecord;
    Engine::Ref<Game::Modules::Pickupable::ReplaceModule> ReplaceModule;
    CraftPivotPtr CraftPivot;
    Engine::Quaternion AdditiveRotation = Engine::Quaternion::Identity();
    // Filled only by the placement filters; none before their first preparation.
    std::optional<std::vector<Engine::RaycastHit>> RaycastHits;
    std::string ErrorMessage;

private:
    Game::BuildSystem::BuildState buildState_ = Game::BuildSystem::BuildState::Default;
};

}  // namespace Game::BuildSystem
