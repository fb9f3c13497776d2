/*
 * Starts placements and keeps them going. A Construct overload makes a ghost copy, checks it with
 * GhostPart and hands it to the placement controller as PlacingData; the placed event brings that
 * data back to TryContinue, which may call Construct again. The camera transform stored by SetRoot
 * is read when a placement starts. Recipe ghosts come from the pool and item ghosts are
 * instantiated, so each kind has to be let go in its own way.
 */
#include "Game/Core/BuildSystem/BuildController.h"

#include "CommonCode/Patterns/Pool/SmartPool.h"
#include "Game/Constants/BalanceConverter.h"
#include "Game/Core/BuildSystem/BuildCameraComponent.h"
#include "Game/Core/BuildSystem/BuildSaveModule.h"
#include "Game/Core/CraftSystem/CraftController.h"
#include "Game/Core/DataBase/PrefabsManager.h"
#include "Game/Core/SaveSystems/SaveController.h"
#include "Game/Core/Storage/Inventory/PlayerStorageManager.h"
#include "Game/Core/Storage/StorageTransaction.h"
#include "Game/UI/ContextMenuController.h"
#include "engine/core/Runtime.h"
#include "engine/log/Debug.h"

namespace Game::BuildSystem {

using Game::Craft::CraftController;

namespace {

// Gives null when there is no PrefabsManager. Callers pass the resulting null copy on to
// GhostPart, which logs it.
Engine::SceneObject* Template(const std::string& name) {
    auto* prefabs = PrefabsManager::Instance();
    return prefabs ? prefabs->GetPrefab(name) : nullptr;
}

// Whether the inventory holds the recipe's resources for one more build.
bool HasResources(const CraftController* crafter, const std::optional<Game::Craft::CraftRecords>& rows) {
    // A missing crafter or model counts as lacking resources, so without them no recipe build
    // starts.
    const auto* model = crafter ? crafter->Model() : nullptr;
    return model && !model->GetLackResources(rows, 1);
}

}  // namespace

// Before `::` the language looks up only types and namespaces, so `CraftController` finds the
// class here although this method has the same name.
Game::Craft::CraftController* BuildController::CraftController() const { return CraftController::Instance(); }

std::shared_ptr<Game::Inventory::ItemStorage> BuildController::InventoryStorage() const {
    return Game::Inventory::PlayerStorageManager::InventoryStorage();
}

void BuildController::Reset() {
    // ConstructController is written in full because inside this class the accessor of that name
    // hides the type.
    constructController = Owner()->GetComponentInChildren<Game::BuildSystem::ConstructController>(true);
    upgradeController = Owner()->GetComponentInChildren<Upgrade::UpgradeController>(true);
    replaceManager = Owner()->GetComponentInChildren<Replace::ReplaceManager>(true);
    matrixManager = Owner()->GetComponentInChildren<MatrixManager>(true);
    destroyBuildController = Owner()->GetComponentInChildren<Replace::DestroyBuildController>(true);
}

void BuildController::Replace() {
    if (auto* mover = replaceManager.Get()) mover->Replace(_activeCamera.Get());
}

void BuildController::Destroy() {
    if (auto* destroyer = destroyBuildController.Get()) destroyer->Destroy();
}

// The events are static and can outlive this object, so each subscription keeps a token for
// OnDisable to remove. A new subscription needs its own token and its own Remove there.
void BuildController::OnEnable() {
    rootToken_ = BuildCameraComponent::OnRootActivated().Add(this, &BuildController::SetRoot);
    loadToken_ = Patterns::SaveSystems::SaveController::OnLoad().Add(
        "BuildSaveModule", [](int slot) { BuildSaveModule::LoadLocation(slot); });
    buildToken_ = Game::UI::ContextMenuController::OnBuild().Add(this, &BuildController::ConstructItem);
    placedToken_ = ConstructController::OnStructurePlaced().Add(this, &BuildController::TryContinue);
}

void BuildController::OnDisable() {
    BuildCameraComponent::OnRootActivated().Remove(rootToken_);
    Patterns::SaveSystems::SaveController::OnLoad().Remove(loadToken_);
    Game::UI::ContextMenuController::OnBuild().Remove(buildToken_);
    ConstructController::OnStructurePlaced().Remove(placedToken_);
}

// Null is a normal value here: the build camera raises it when disabled, and it goes on to the
// selector unchanged.
void BuildController::SetRoot(Engine::Transform* root) {
    _activeCamera = root;
    if (auto* selection = raycastSelection.Get()) selection->Inject(root);
}

// `pooled` must match how the copy was made: true for Spawn, false for Instantiate. `what` is
// joined to the message without a space, so callers bring their own: the recipe path passes the
// bare id, the item path a space and the name.
BuildObjectComponent* BuildController::GhostPart(Engine::SceneObject* copy, bool pooled, const std::string& what) {
    if (!copy) {
        Engine::Debug::LogException("[BuildController] Null Ref" + what, "Exception", this);
        return nullptr;
    }
    if (auto* part = copy->GetComponent<BuildObjectComponent>()) return part;
    Engine::Debug::LogException("[BuildController] Null BuildObject" + what, "Exception", this);
    if (pooled)
        Patterns::Pool::SmartPool::Instance()->Despawn(copy);
    else
        Engine::Runtime::Current().Destroy(copy);
    return nullptr;
}

void BuildController::Construct(const CraftPivotPtr& pivot) {
    auto* placement = constructController.Get();
    if (!placement || !pivot) {
        Engine::Debug::LogError("[BuildController] No placement controller or recipe: nothing built", this);
        return;
    }
    // Cancelling comes before the resource check so that the refund counts towards the new build.
    // If a build costs 5 and the running placement took the last 5, the check passes only after
    // they are back.
    placement->Cancel();
    const auto rows = CraftController::GetCraftRecords(pivot);
    Engine::Debug::Log("Discard Resources " + std::to_string(rows ? rows->size() : 0));
    Engine::SceneObject* prefab = Template(Game::Constants::BalanceConverter::ToName(pivot->ResultId).value_or(""));
    Engine::SceneObject* copy =
        prefab ? Patterns::Pool::SmartPool::Instance()->Spawn(prefab, &GetTransform()) : nullptr;
    BuildObjectComponent* part = GhostPart(copy, true, std::to_string(pivot->ResultId));
    // Nothing has been paid yet, so a failed ghost needs no refund.
    if (!part) return;
    // The resources leave only for a ghost that exists, and only all of them.
    const bool taken =
        HasResources(CraftController(), rows) &&
        Game::Inventory::StorageTransaction::Run("building recipe " + std::to_string(pivot->RecepieId),
                                                 [&] { CraftController::RemoveRecords(rows, 1, false); });
    // False when resources are short, in which case the transaction is not even started, or when
    // the transaction itself fails. In both cases the ghost already exists and has to go back to
    // the pool.
    if (!taken) {
        Engine::Debug::LogWarning("[BuildController] The resources of recipe " + std::to_string(pivot->RecepieId) +
                                      " are not there: nothing built",
                                  this);
        Patterns::Pool::SmartPool::Instance()->Despawn(copy);
        return;
    }
    // The data carries the pivot rather than an item record, which is how TryContinue later tells
    // the two kinds apart.
    placement->TurnOn(std::make_shared<PlacingData>(placement, _activeCamera.Get(), part, pivot));
}

void BuildController::Construct(const Game::Inventory::ItemRecordPtr& record) {
    auto* placement = constructController.Get();
    if (!placement || !record) {
        Engine::Debug::LogError("[BuildController] No placement controller or item: nothing built", this);
        return;
    }
    // This path neither checks nor removes stock; it only shows the ghost.
    placement->Cancel();
    // The name converted from the id wins; the record's own name serves only when the id has no
    // conversion.
    const std::string name = Game::Constants::BalanceConverter::ToName(record->Id()).value_or(record->Name());
    Engine::SceneObject* prefab = Template(name);
    Engine::SceneObject* copy = prefab ? Engine::Runtime::Current().Instantiate(*prefab, &GetTransform()) : nullptr;
    BuildObjectComponent* part = GhostPart(copy, false, " " + name);
    if (!part) return;
    placement->TurnOn(std::make_shared<PlacingData>(placement, _activeCamera.Get(), part, record));
}

// The pointer is taken by value so that the pivot or record, passed on by reference, stays alive
// while Construct cancels and replaces the placement. For items the count is read after the placed
// one has left: a stack of 2 has 1 left and continues, a stack of 1 has 0 and stops.
void BuildController::TryContinue(PlacingDataPtr placingData) {
    if (!placingData) return;
    if (placingData->CraftPivot) {
        // Checking here ends a series quietly when resources run out; Construct would first spawn
        // a ghost and then log a warning.
        if (HasResources(CraftController(), CraftController::GetCraftRecords(placingData->CraftPivot)))
            Construct(placingData->CraftPivot);
        return;
    }
    // The item was taken when the placement was accepted.
    if (placingData->ItemRecord && placingData->ItemRecord->Count() >= 1) Construct(placingData->ItemRecord);
}

}  // namespace Game::BuildSystem
