#pragma once
// A code-built state acting on an owner of type T, fixed at construction. The owner is held as a
// handle (an engine object by `Engine::Ref`, a shared object by `std::weak_ptr`): `Entity()` reads none
// once it is gone. T must be complete where the state class is defined.
//
// Every kind supplies IsActive, IsEnded, Enter, Invoke and Exit. `IsInteruptable` throws
// `Architecture::NotImplementedException` unless a kind supplies it; no machine operation asks it.
#include "Architecture/Common/Exceptions.h"
#include "CommonCode/Patterns/Modularity/OwnerHandle.h"
#include "CommonCode/Patterns/SimpleStateMachine/IState.h"

namespace Patterns::Portable::SimpleStateMachine {

template <class T>
class SimpleState : public IState {
public:
    using OwnerHandle = Modularity::OwnerHandle<T>;

    explicit SimpleState(OwnerHandle entity) : _entity(std::move(entity)) {}

    bool IsInteruptable() override {
        throw Architecture::NotImplementedException("SimpleState.IsInteruptable is not implemented by this state");
    }

protected:
    // The owner given to the constructor, or none once it is gone.
    T* Entity() const { return Modularity::OwnerOf(_entity); }

private:
    const OwnerHandle _entity;
};

}  // namespace Patterns::Portable::SimpleStateMachine
