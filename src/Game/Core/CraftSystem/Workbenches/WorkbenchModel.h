#pragma once
// Every "WorkbenchBalance" row of the design database, read when the model is initialized.
//
// - GetBalance(balanceId): the first row whose ObjectId equals the id exactly; null before the rows
//   are read, or when none matches.
// - InjectBalance(rows): not supported; logs an error and keeps the rows as they are.
#include <memory>
#include <string>
#include <vector>

#include "Architecture/Core/Model/Model.h"
#include "Game/Core/CraftSystem/Workbenches/Data/WorkbenchBalance.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Craft::Workbenches {

class WorkbenchModel : public Architecture::Core::Model::Model {
public:
    using BalancePtr = std::shared_ptr<WorkbenchBalance>;

    const std::vector<BalancePtr>& Balances() const { return balances_; }
    BalancePtr GetBalance(const std::string& balanceId) const;
    void InjectBalance(const std::vector<BalancePtr>& collection);

    void Initialize() override;

private:
    std::vector<BalancePtr> balances_;
};

ENGINE_TYPE(WorkbenchModel, "Game.Craft.Workbenches.WorkbenchModel").Base<Architecture::Core::Model::Model>();

}  // namespace Game::Craft::Workbenches
