/*
 * Listens for created models and passes each one the provider's rows, contracts first and marked
 * fields after them. The subscription made in the constructor is removed in the destructor.
 */
#include "Architecture/Providers/Balance/BalanceManager.h"

#include <stdexcept>

#include "engine/log/Debug.h"

namespace Architecture::Providers::Balance {

BalanceManager::BalanceManager(Core::Model::ModelManager& modelManager,
                               std::shared_ptr<IBalanceProvider> balanceProvider)
    : _balanceProvider(std::move(balanceProvider)), _modelManager(&modelManager) {
    // A null provider is only logged; construction goes on, and each later Inject logs again and
    // returns.
    if (!_balanceProvider) Engine::Debug::LogException(std::runtime_error("Null IBalanceProvider"));
    // The callback captures this, so it must be removed before the manager is gone. The destructor
    // does that through _modelManager, which therefore has to outlive this object.
    createdToken_ = _modelManager->OnModelCreated.Add([this](Core::Model::IModel& model) { Inject(model); });
}

BalanceManager::~BalanceManager() { _modelManager->OnModelCreated.Remove(createdToken_); }

void BalanceManager::Inject(Core::Model::IModel& model) {
    if (!_balanceProvider) {
        Engine::Debug::LogException(std::runtime_error("Wrong Initialized exception"));
        return;
    }
    // A model that declares no balance contract or field fails this cast and is left alone.
    auto* target = dynamic_cast<IBalanceTarget*>(&model);
    if (!target) return;
    // Rows that cannot be read are logged and not handed over: the model keeps none of that type.
    for (BalanceContract* contract : target->BalanceContracts()) {
        std::type_index type = contract->BalanceType();
        if (!_balanceProvider->CanProvide(type)) continue;
        BalanceRows rows;
        try {
            rows = _balanceProvider->GetBalance(type);
        } catch (const std::exception& e) {
            Engine::Debug::LogError(std::string("[BalanceManager] No balance rows: ") + e.what());
            // Only this contract goes without rows; the ones after it are still served.
            continue;
        }
        // An empty result is handed over as well, so a contract can be called with no rows.
        contract->InjectRows(rows);
    }
    for (BalanceField* field : target->BalanceFields()) {
        // A provider of the whole list type hands rows of the element type too.
        if (_balanceProvider->CanProvide(field->FieldType()))
            field->Store(_balanceProvider->GetBalance(field->FieldType()));
        else if (_balanceProvider->CanProvide(field->ElementType()))
            field->Store(_balanceProvider->GetBalance(field->ElementType()));
    }
}

}  // namespace Architecture::Providers::Balance
