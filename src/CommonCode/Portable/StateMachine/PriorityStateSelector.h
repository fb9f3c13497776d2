#pragma once
// Position is priority, the last position highest:
//   1. a current state that is not interruptible and has not ended keeps running;
//   2. otherwise the sub-states are walked from the last position to the first, empty ones skipped: the
//      current state keeps running if it has not ended (if it has, the walk goes on below it); any other
//      state that is active is changed to;
//   3. a walk without a choice changes to none (a current state is thereby exited).
// A running interruptible state is replaced as soon as a state placed after it becomes active; states
// placed before it are asked only once it has ended. It holds no state: one selector serves a whole tree.
#include <memory>
#include <vector>

#include "CommonCode/Portable/StateMachine/IStateSelector.h"

namespace Portable::StateMachine {

template <class T>
class PriorityStateSelector : public IStateSelector<T> {
public:
    void SelectStates(const std::vector<std::shared_ptr<T>>& modules, IStateMachine<T>& machine) override {
        std::shared_ptr<T> current = machine.CurrentState();
        if (current && !current->IsInteruptable() && !current->IsEnded()) return;
        for (std::size_t i = modules.size(); i-- > 0;) {
            if (i >= modules.size()) continue;  // a state's query shortened the list
            std::shared_ptr<T> state = modules[i];
            if (!state) continue;
            if (state == current) {
                if (!current->IsEnded()) return;
                continue;
            }
            if (state->IsActive()) {
                machine.ChangeState(state);
                return;
            }
        }
        if (current) machine.ChangeState(nullptr);
    }
};

}  // namespace Portable::StateMachine
