/*
 * Keeps one selected construction and a copy of the upgrade rows, and swaps the selected object
 * for its upgraded version. Initialize fills the row list that the lookups scan, and
 * SetSelectedObject stores the selection that CanDoUpgrade and DoUpgrade read later. A swap
 * checks, spawns the new part, hands over the grid place or save row, places the part, releases
 * the old object and finally clears the selection, which raises the selection event. Recipes are
 * not kept here: the row's RecepieId leads to them through the craft controller.
 */
#include "Game/Core/BuildSystem/Upgrade/UpgradeModel.h"

#include "CommonCode/Packages/SQLiteDatabase/DataService.h"
#include "CommonCode/Patterns/Pool/SmartPool.h"
#include "Game/Constants/BalanceConverter.h"
#include "Game/Core/BuildSystem/BuildObjectComponent.h"
#include "Game/Core/BuildSystem/BuildSaveModule.h"
#include "Game/Core/BuildSystem/ConstructController.h"
#include "Game/Core/BuildSystem/MatrixManager.h"
#include "Game/Core/BuildSystem/Replace/SelectionFeed.h"
#include "Game/Core/CraftSystem/CraftController.h"
#include "Game/Core/DataBase/DataBaseManager.h"
#include "Game/Core/DataBase/PrefabsManager.h"
#include "Game/Core/DataBase/UltimateData.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Debug.h"

namespace Game::BuildSystem::Upgrade {

using Game::DataBase::Classes::UpgradeBalance;

Game::BuildSystem::ConstructController* UpgradeModel::BuildController() const {
    return Replace::HubConstructController();
}

bool UpgradeModel::IsActive() const { return !Replace::HubIsPlacing() && _selectedObject.Get() != nullptr; }

void UpgradeModel::Initialize() {
    // Emptied first so that a repeated call does not double the rows. Without a balance database
    // the list stays empty and each lookup finds nothing.
    _balance.clear();
    if (auto db = Game::DataBase::DataBaseManager::BalanceDataBase())
        for (const auto& row : *db->Table<UpgradeBalance>()) _balance.push_back(row);
}

void UpgradeModel::SetSelectedObject(UpgradeBalanceComponent* component) {
    if (auto* outline = outliner.Get()) {
        // Switched off while the effector still refers to the old object, since Initialize points
        // it at the new one.
        outline->SetOutline(false);
        outline->Initialize(component ? component->Owner() : nullptr);
        if (!Replace::HubIsPlacing()) outline->SetOutline(true);
    }
    _selectedObject = component;
    // Raised after the selection is stored because IsActive reads it. Listeners receive false for
    // a cleared selection and also for one made during a placement.
    onObjectSelected_.Raise(IsActive());
}

bool UpgradeModel::HasUpgrade(std::int32_t sourceObjectId) const {
    return GetUpgradeBalance(sourceObjectId) != nullptr;
}

UpgradeModel::BalancePtr UpgradeModel::GetUpgradeBalance(std::int32_t objectId) const {
    // The first match wins, so a later row with the same SourceObjectId is never returned.
    for (const auto& row : _balance)
        if (row && row->SourceObjectId == objectId) return row;
    return nullptr;
}

Game::Craft::CraftRecords UpgradeModel::GetUpgradeRecipe(UpgradeBalanceComponent* component) const {
    if (!component || !component->Config) {
        Engine::Debug::LogError("GetUpgradeBalance null source", this);
        return {};
    }
    const BalancePtr row = GetUpgradeBalance(component->Config->SourceObjectId);
    if (!row) return {};
    // A missing recipe table becomes an empty list, so the caller cannot tell it from a
    // construction without an upgrade row.
    return Game::Craft::CraftController::GetCraftRecords(row->RecepieId).value_or(Game::Craft::CraftRecords{});
}

// Goes from target id to name to prefab, and null covers a failure at any of these steps. The row
// must not be null, which CanDoUpgrade checks before calling.
Engine::SceneObject* UpgradeModel::TargetTemplate(const BalancePtr& row) {
    auto* prefabs = PrefabsManager::Instance();
    const auto name = Game::Constants::BalanceConverter::ToName(row->TargetObjectId);
    Engine::SceneObject* prefab = prefabs && name ? prefabs->GetPrefab(*name) : nullptr;
    return prefab && prefab->GetComponent<BuildObjectComponent>() ? prefab : nullptr;
}

// Checks only that the swap can be carried out; the recipe and the player's resources play no part
// in the answer.
bool UpgradeModel::CanDoUpgrade(const BalancePtr& row) {
    UpgradeBalanceComponent* selected = _selectedObject.Get();
    if (!selected) {
        Engine::Debug::LogError("[UpgradeManager] Active Upgrade not found.", this);
        return false;
    }
    if (!row) {
        Engine::Debug::LogError("Upgrade Record not found.", this);
        return false;
    }
    if (!selected->Owner()->GetComponent<BuildObjectComponent>()) {
        Engine::Debug::LogError("Build Object for replace not found.", this);
        return false;
    }
    if (!TargetTemplate(row)) {
        Engine::Debug::LogError("[UpgradeManager] No construction template for " + std::to_string(row->TargetObjectId),
                                this);
        return false;
    }
    return true;
}

bool UpgradeModel::DoUpgrade(const BalancePtr& row) {
    // Guarantees the selection, its part and the template, which is why the lines below use them
    // without further tests.
    if (!CanDoUpgrade(row)) return false;
    auto* oldPart = _selectedObject->Owner()->GetComponent<BuildObjectComponent>();
    Engine::Transform& at = oldPart->GetTransform();
    auto* pool = Patterns::Pool::SmartPool::Instance();
    Engine::SceneObject* copy = pool->Spawn(TargetTemplate(row), at.Position(), at.Rotation());
    auto* newPart = copy ? copy->GetComponent<BuildObjectComponent>() : nullptr;
    // Nothing of the old part has changed yet, so giving up here leaves the construction and the
    // selection as they were.
    if (!newPart) {
        Engine::Debug::LogError("[UpgradeManager] The copy of " + std::to_string(row->TargetObjectId) +
                                    " is no construction part: nothing swapped",
                                this);
        if (copy) pool->Despawn(copy);
        return false;
    }
    auto* matrices = MatrixManager::Instance();
    // A missing matrix manager takes the same path as a part that stands in no matrix.
    if (!(matrices && matrices->ReplaceElementWith(oldPart, newPart))) {
        // Free-standing: the row of that id is written again for the new part.
        if (const std::int32_t id = MatrixManager::HandOverGameId(oldPart, newPart); id != 0)
            BuildSaveModule::RemoveData(id);
        BuildSaveModule::AddEntity(newPart->Entity());
    }
    newPart->Place(true, true);
    // The old part is no longer in any grid; a pooled copy starts afresh.
    oldPart->SetMatrixId(0);
    oldPart->SetParent(nullptr);
    pool->Despawn(oldPart->Owner());
    // The selection still refers to the object just returned to the pool; clearing it keeps a
    // second DoUpgrade from swapping that object again.
    SetSelectedObject(nullptr);
    return true;
}

// Searches property rows, so a row with Id 40, PropertyName "Name" and Value "Wall" makes "Wall"
// answer 40. The result -1 stands for both no match and no database.
std::int32_t UpgradeModel::GetSourceItemId(const std::string& sourceName) {
    auto db = Game::DataBase::DataBaseManager::BalanceDataBase();
    if (!db) return -1;
    for (const auto& row : *db->Table<Patterns::Portable::SQLiteDatabase::UltimateData>())
        if (row && row->PropertyName == "Name" && row->Value == sourceName) return row->Id;
    return -1;
}

int UpgradeModel::GetCurrentUpgradeLevel() {
    Engine::Debug::LogError("[UpgradeModel] GetCurrentUpgradeLevel is not implemented", this);
    return 0;
}

int UpgradeModel::GetMaxUpgradeLevel() {
    Engine::Debug::LogError("[UpgradeModel] GetMaxUpgradeLevel is not implemented", this);
    return 0;
}

}  // namespace Game::BuildSystem::Upgrade
