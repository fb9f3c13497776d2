#pragma once
// The build hub of the game scene: the building components under its object and the entry for
// starting constructions.
//
// - `Construct(pivot)`: a running placement is cancelled (with its refund); the recipe's result template
//   is copied from the pool under the hub ("[BuildController] Null Ref" / "[BuildController] Null
//   BuildObject" + result id, exceptions, start nothing); nothing starts either while the inventory
//   lacks a resource; only then are the resources ("Discard Resources " + rows) removed, as one unit,
//   and the placement starts.
// - `Construct(record)`: a running placement is cancelled; a plain copy of the item's template under
//   the hub ("[BuildController] Null Ref " / "[BuildController] Null BuildObject " + item name) is
//   placed. The item is taken when the placement is accepted.
// - `TryContinue(data)`, after every accepted placement: the same recipe again while the inventory
//   holds its resources for one more; the same stack again while it still holds an item.
// - `Replace()`: the move manager's Replace with the active camera; `Destroy()`: the destroy controller's.
// - `SetRoot(root)`: the aiming transform of the enabled build camera (none when it is disabled), for
//   placement and for the selector.
// Enabled, it listens to the build camera, the slot load (the saved free-standing objects), the item
// menu's "Build" and the accepted placements; disabled, it stops listening.
#include <memory>
#include <string>

#include "CommonCode/Patterns/Singletons/SingletonMono.h"
#include "Game/Core/BuildSystem/ConstructController.h"
#include "Game/Core/BuildSystem/MatrixManager.h"
#include "Game/Core/BuildSystem/RaycastSelection.h"
#include "Game/Core/BuildSystem/Replace/DestroyBuildController.h"
#include "Game/Core/BuildSystem/Replace/ReplaceManager.h"
#include "Game/Core/BuildSystem/Upgrade/UpgradeController.h"
#include "Game/Core/Storage/ItemStorage.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Craft {
class CraftController;
}

namespace Game::BuildSystem {

class BuildController : public Patterns::Portable::Singletons::SingletonMono<BuildController> {
public:
    using CraftPivotPtr = PlacingData::CraftPivotPtr;

    // scene data (Reset fills all but the selector and the camera from the object and its children)
    Engine::Ref<Game::BuildSystem::ConstructController> constructController;
    Engine::Ref<Game::BuildSystem::Upgrade::UpgradeController> upgradeController;
    Engine::Ref<Game::BuildSystem::Replace::ReplaceManager> replaceManager;
    Engine::Ref<Game::BuildSystem::MatrixManager> matrixManager;
    Engine::Ref<Game::BuildSystem::Replace::DestroyBuildController> destroyBuildController;
    Engine::Ref<Game::BuildSystem::RaycastSelection> raycastSelection;
    Engine::Ref<Engine::Transform> _activeCamera;

    Game::BuildSystem::ConstructController* ConstructController() const { return constructController.Get(); }
    Game::BuildSystem::Upgrade::UpgradeController* UpgradeController() const { return upgradeController.Get(); }
    Game::BuildSystem::Replace::ReplaceManager* ReplaceManager() const { return replaceManager.Get(); }
    Game::BuildSystem::Replace::DestroyBuildController* DestroyBuildController() const {
        return destroyBuildController.Get();
    }
    Game::BuildSystem::RaycastSelection* RaycastSelection() const { return raycastSelection.Get(); }
    Game::Craft::CraftController* CraftController() const;
    std::shared_ptr<Game::Inventory::ItemStorage> InventoryStorage() const;

    void Construct(const CraftPivotPtr& pivot);
    void Construct(const Game::Inventory::ItemRecordPtr& record);
    void TryContinue(PlacingDataPtr placingData);
    void Replace();
    void Destroy();
    void SetRoot(Engine::Transform* root);
    void Reset();

    void OnEnable() override;
    void OnDisable() override;

private:
    void ConstructItem(const Game::Inventory::ItemRecordPtr& record) { Construct(record); }
    // The part of a ghost copy, or none (the copy is let go, with the log line).
    BuildObjectComponent* GhostPart(Engine::SceneObject* copy, bool pooled, const std::string& what);

    Engine::EventToken rootToken_;
    Engine::EventToken loadToken_;
    Engine::EventToken buildToken_;
    Engine::EventToken placedToken_;
};

ENGINE_TYPE(BuildController, "Game.BuildSystem.BuildController");

}  // namespace Game::BuildSystem
