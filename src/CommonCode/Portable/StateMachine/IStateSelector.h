#pragma once
// Chooses a machine's current state among its sub-states (empty positions included) on every tick.
#include <memory>
#include <vector>

#include "CommonCode/Portable/StateMachine/IStateMachine.h"

namespace Portable::StateMachine {

template <class T>
class IStateSelector {
public:
    virtual ~IStateSelector() = default;
    virtual void SelectStates(const std::vector<std::shared_ptr<T>>& modules, IStateMachine<T>& stateMachine) = 0;
};

}  // namespace Portable::StateMachine
