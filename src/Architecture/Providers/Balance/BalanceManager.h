#pragma once
// Hands balance rows to every model that registers while the manager lives: each IBalanceHandler<T>
// contract the model declares gets the provider's rows of T, each marked field
// (InjectBalanceAttribute<T>) is filled with them. Types the provider cannot provide are skipped; a
// contract whose rows cannot be read (a damaged file) logs one error and gets none.
#include <memory>

#include "Architecture/Core/Model/ModelManager.h"
#include "Architecture/Providers/Balance/IBalanceHandler.h"
#include "Architecture/Providers/Balance/IBalanceProvider.h"
#include "engine/events/Event.h"

namespace Architecture::Providers::Balance {

class BalanceManager {
public:
    BalanceManager(Core::Model::ModelManager& modelManager, std::shared_ptr<IBalanceProvider> balanceProvider);
    ~BalanceManager();
    BalanceManager(const BalanceManager&) = delete;
    BalanceManager& operator=(const BalanceManager&) = delete;

    // Serves one model (what registration does through OnModelCreated).
    void Inject(Core::Model::IModel& model);

private:
    std::shared_ptr<IBalanceProvider> _balanceProvider;
    Core::Model::ModelManager* _modelManager;
    Engine::EventToken createdToken_;
};

}  // namespace Architecture::Providers::Balance
