#pragma once
// A machine over states of kind T: its current state and the change to another (none allowed).
#include <memory>

namespace Portable::StateMachine {

template <class T>
class IStateMachine {
public:
    virtual ~IStateMachine() = default;
    virtual const std::shared_ptr<T>& CurrentState() const = 0;
    virtual void ChangeState(std::shared_ptr<T> state) = 0;
};

}  // namespace Portable::StateMachine
