#pragma once
// A state machine built in code: an ordered list of states (later = higher priority for a manager
// state's selection), one current state and the state it left last. States are shared objects: a
// state may sit in several lists, and one removed from the list while current stays current.
//
// ChangeState(next), in order: the previous state becomes the current one (also when that is none);
// the old current state exits; `next` becomes current; `next` enters. Changing to the current state
// exits and enters it again. `Invoke()` runs the current state only: nothing is selected here.
#include <memory>
#include <typeinfo>
#include <vector>

#include "CommonCode/Patterns/Modularity/OwnerHandle.h"
#include "CommonCode/Patterns/SimpleStateMachine/IExecutable.h"
#include "CommonCode/Patterns/SimpleStateMachine/SimpleState.h"

namespace Patterns::Portable::SimpleStateMachine {

template <class T, class S = SimpleState<T>>
class SimpleStateMachine : public IExecutable<> {
public:
    using StatePtr = std::shared_ptr<S>;

    explicit SimpleStateMachine(Modularity::OwnerHandle<T> owner) : _owner(std::move(owner)) {}

    // The owner given to the constructor (the machine never reads it), or none once it is gone.
    T* Owner() const { return Modularity::OwnerOf(_owner); }
    const StatePtr& CurrentState() const { return _currentState; }
    const StatePtr& PreviousState() const { return _previousState; }
    const std::vector<StatePtr>& StatesList() const { return _states; }
    int Length() const { return static_cast<int>(_states.size()); }
    // The state at a position; outside the list throws std::out_of_range.
    std::shared_ptr<SimpleState<T>> operator[](int index) const { return _states.at(static_cast<std::size_t>(index)); }

    // Replaces the list by the given states in order; current and previous state stay as they are.
    void Initialize(std::vector<StatePtr> states) { _states = std::move(states); }
    // Appends at the end (highest priority) and gives the state back.
    StatePtr AddState(StatePtr state) {
        _states.push_back(state);
        return state;
    }
    // Removes the first occurrence; a current state removed is neither exited nor cleared.
    void RemoveState(const StatePtr& state) {
        for (auto it = _states.begin(); it != _states.end(); ++it)
            if (*it == state) {
                _states.erase(it);
                return;
            }
    }

    void ChangeState(StatePtr newState) {
        StatePtr old = _currentState;
        _previousState = old;
        if (old) old->Exit();
        _currentState = newState;
        if (newState) newState->Enter();
    }
    // Changes back to the previous state when there is one; two in a row toggle between two states.
    void RevertToPreviousState() {
        if (_previousState) ChangeState(_previousState);
    }

    void Invoke() override {
        if (StatePtr current = _currentState) current->Invoke();
    }

    // The first state, in list order, whose class is exactly M (a class derived from M does not match).
    template <class M>
    std::shared_ptr<M> GetFirstState() const {
        for (const StatePtr& state : _states) {
            const S* raw = state.get();
            if (raw && typeid(*raw) == typeid(M)) return std::static_pointer_cast<M>(state);
        }
        return nullptr;
    }

private:
    const Modularity::OwnerHandle<T> _owner;
    StatePtr _currentState;
    StatePtr _previousState;
    std::vector<StatePtr> _states;
};

}  // namespace Patterns::Portable::SimpleStateMachine
