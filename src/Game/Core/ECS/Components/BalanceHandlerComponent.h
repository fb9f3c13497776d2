#pragma once
// The entity's `SourceBalance` design record (health, drops, respawn), given by the balance system.
// Design records are shared with every reader: read-only.
#include <memory>

#include "CommonCode/Patterns/ECS/AbstractComponent.h"
#include "Game/Core/DataBase/Classes/SourceBalance.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Core::Development::Components {

class BalanceHandlerComponent : public Patterns::ECS::AbstractComponent {
public:
    using Record = std::shared_ptr<Game::DataBase::Classes::SourceBalance>;

    const Record& SourceBalance() const { return _sourceBalance; }
    void SetSourceBalance(Record value) { _sourceBalance = std::move(value); }

    // The record seen as T when it is a T (one of its role interfaces), else none.
    template <class T>
    std::shared_ptr<T> GetBalance() const {
        return std::dynamic_pointer_cast<T>(_sourceBalance);
    }

protected:
    Record _sourceBalance;  // scene data or the balance system
};

ENGINE_TYPE(BalanceHandlerComponent, "Game.Core.Development.Components.BalanceHandlerComponent")
    .Base<Patterns::ECS::AbstractComponent>();

}  // namespace Game::Core::Development::Components
