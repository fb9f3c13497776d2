/*
 * Reads the workbench design rows and hands them out as shared pointers, found by a linear search.
 * Initialize has to run before GetBalance can find anything; running it again replaces the list,
 * while rows already handed out stay alive with their holders.
 */
#include "Game/Core/CraftSystem/Workbenches/WorkbenchModel.h"

#include "Game/Constants/BalanceDataService.h"
#include "Game/Core/DataBase/DataBaseManager.h"
#include "engine/log/Debug.h"

namespace Game::Craft::Workbenches {

void WorkbenchModel::Initialize() {
    auto service = Game::DataBase::DataBaseManager::BalanceDataService();
    if (!service) {
        Engine::Debug::LogError("[WorkbenchModel] No design data: no workbench rows");
        return;
    }
    // The predicate accepts every row, and a missing result becomes an empty list, so later
    // lookups give null.
    balances_ = service->GetRecords<WorkbenchBalance, WorkbenchBalance>([](const WorkbenchBalance&) { return true; })
                    .value_or(std::vector<BalancePtr>{});
}

WorkbenchModel::BalancePtr WorkbenchModel::GetBalance(const std::string& balanceId) const {
    for (const auto& row : balances_)
        if (row && row->ObjectId() == balanceId) return row;
    return nullptr;
}

void WorkbenchModel::InjectBalance(const std::vector<BalancePtr>& collection) {
    Engine::Debug::LogError("[WorkbenchModel] InjectBalance is not supported: " + std::to_string(collection.size()) +
                            " rows ignored");
}

}  // namespace Game::Craft::Workbenches
