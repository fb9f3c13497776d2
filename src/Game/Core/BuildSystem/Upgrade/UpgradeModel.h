#pragma once
// The construction chosen for upgrading and the upgrade rows (design table "UpgradeBalance", read
// whole when the model initializes).
//
// - `SetSelectedObject(c)`: the highlight goes off and is re-targeted to c's object (nothing without
//   c); it goes on again unless a placement is in progress; c is stored, then OnObjectSelected(IsActive()).
// - `HasUpgrade(id)`, `GetUpgradeBalance(id)` (the first row of that SourceObjectId, else none).
// - `GetUpgradeRecipe(c)`: the "CraftTable" rows of the recipe of c's row (empty without a row; no c:
//   "GetUpgradeBalance null source").
// - `CanDoUpgrade(row)`: what the swap needs, with its error line: a selection ("[UpgradeManager]
//   Active Upgrade not found."), a row ("Upgrade Record not found."), a selected object that is a
//   construction part ("Build Object for replace not found."), and a target template with a part
//   ("[UpgradeManager] No construction template for " + target id).
// - `DoUpgrade(row)`: when CanDoUpgrade holds, a pooled copy of the target template at the old part's
//   pose takes the old part's place: inside a matrix its cells, parent, matrix and id
//   (MatrixManager::ReplaceElementWith); free-standing, the old save row goes and the new part's is
//   written under the same id. The new part is placed, the old object goes back to the pool and the
//   selection becomes none. True when swapped.
// - `GetSourceItemId(name)`: the id of the first design property row "Name" = name (-1 when none).
// - `GetCurrentUpgradeLevel()`, `GetMaxUpgradeLevel()`: not implemented; logged, 0.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Architecture/Core/Model/ModelMono.h"
#include "Game/Core/BuildSystem/Replace/ISelector.h"
#include "Game/Core/CraftSystem/CraftRuntimeData.h"
#include "Game/Core/DataBase/Classes/UpgradeBalance.h"
#include "Game/Core/ECS/Components/UpgradeBalanceComponent.h"
#include "Game/Environment/Effector/OutlineEffector.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/types/TypeRegistry.h"

namespace Engine {
class SceneObject;
}

namespace Game::BuildSystem {
class ConstructController;
}

namespace Game::BuildSystem::Upgrade {

class UpgradeModel : public Architecture::Core::Model::ModelMono,
                     public Replace::ISelector<Game::Core::Development::Components::UpgradeBalanceComponent> {
public:
    using UpgradeBalanceComponent = Game::Core::Development::Components::UpgradeBalanceComponent;
    using BalancePtr = std::shared_ptr<Game::DataBase::Classes::UpgradeBalance>;

    // scene data
    Engine::Ref<Game::Environment::Effector::OutlineEffector> outliner;

    UpgradeBalanceComponent* SelectedObject() const override { return _selectedObject.Get(); }
    Engine::Event<bool>& OnObjectSelected() override { return onObjectSelected_; }
    const std::vector<BalancePtr>& Balance() const { return _balance; }

    // The hub's placement controller, or none.
    Game::BuildSystem::ConstructController* BuildController() const;
    // No placement is in progress and a construction is selected.
    bool IsActive() const;

    void SetSelectedObject(UpgradeBalanceComponent* component);
    bool HasUpgrade(std::int32_t sourceObjectId) const;
    BalancePtr GetUpgradeBalance(std::int32_t objectId) const;
    Game::Craft::CraftRecords GetUpgradeRecipe(UpgradeBalanceComponent* component) const;
    bool CanDoUpgrade(const BalancePtr& row);
    bool DoUpgrade(const BalancePtr& row);
    static std::int32_t GetSourceItemId(const std::string& sourceName);
    int GetCurrentUpgradeLevel();
    int GetMaxUpgradeLevel();

    void Initialize() override;

private:
    // The target's template when it is a construction part, else none.
    static Engine::SceneObject* TargetTemplate(const BalancePtr& row);

    Engine::Ref<UpgradeBalanceComponent> _selectedObject;
    std::vector<BalancePtr> _balance;
    Engine::Event<bool> onObjectSelected_;
};

ENGINE_TYPE(UpgradeModel, "Game.BuildSystem.Upgrade.UpgradeModel").Base<Architecture::Core::Model::ModelMono>();

}  // namespace Game::BuildSystem::Upgrade
