#pragma once
// A state whose work is a nested machine over the same owner. Each invoke lets `SelectStates` choose
// the nested current state (virtual: the attack manager brings its own), then runs that state.
//
// Default selection, walking the nested list from the last position to the first:
//   - the current state that has not ended keeps running: stop;
//   - otherwise the first active state is changed to (a current state that has ended but is still
//     active is thereby exited and entered again): stop;
//   - nothing active: the current state is exited and the machine is left without one.
// So a state placed after the running one replaces it as soon as it becomes active, whatever its
// `IsInteruptable` says; states placed before it wait until it ends.
#include <memory>

#include "CommonCode/Patterns/SimpleStateMachine/SimpleState.h"
#include "CommonCode/Patterns/SimpleStateMachine/SimpleStateMachine.h"

namespace Patterns::Portable::SimpleStateMachine {

template <class T>
class SimpleManagerState : public SimpleState<T> {
public:
    using Machine = SimpleStateMachine<T, SimpleState<T>>;

    explicit SimpleManagerState(typename SimpleState<T>::OwnerHandle entity)
        : SimpleState<T>(entity), StateMachine(std::make_shared<Machine>(entity)) {}

    bool IsInteruptable() override { return _isInteruptable; }
    // True when any nested state is active; false without a nested machine.
    bool IsActive() override {
        if (!StateMachine) return false;
        for (int i = 0; i < StateMachine->Length(); ++i)
            if (auto state = (*StateMachine)[i]; state && state->IsActive()) return true;
        return false;
    }
    bool IsEnded() override { return !StateMachine || !StateMachine->CurrentState(); }
    void Enter() override {}
    void Invoke() override {
        SelectStates(StateMachine.get());
        if (StateMachine) StateMachine->Invoke();
    }
    // The nested current state becomes the previous one and exits; none is current afterwards.
    void Exit() override {
        if (StateMachine) StateMachine->ChangeState(nullptr);
    }

    virtual void SelectStates(Machine* stateMachine) {
        if (!stateMachine) return;
        for (int i = stateMachine->Length() - 1; i >= 0; --i) {
            if (i >= stateMachine->Length()) continue;  // a state's query shortened the list
            std::shared_ptr<SimpleState<T>> state = (*stateMachine)[i];
            if (!state) continue;
            if (state == stateMachine->CurrentState() && !state->IsEnded()) return;
            if (state->IsActive()) {
                stateMachine->ChangeState(state);
                return;
            }
        }
        if (stateMachine->CurrentState()) stateMachine->ChangeState(nullptr);
    }

    // Created by the constructor over the state's owner; a subclass may replace it.
    std::shared_ptr<Machine> StateMachine;

protected:
    bool _isInteruptable = false;
};

}  // namespace Patterns::Portable::SimpleStateMachine
