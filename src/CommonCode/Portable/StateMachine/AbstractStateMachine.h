#pragma once
// A hierarchical machine kept in a settings asset: a state manager with one current sub-state chosen by
// a pluggable selector on every tick. E is the owner kind, S the sub-state kind: a State that is also
// an IMachineState<E>, usually a machine kind itself, so a tree of machines. (A kind that is both a
// machine and an IMachineState<E> forwards `Entity()` to the machine's and `InitializeStateData(e)` to
// `Initialize(e)`.)
//
// Per owner: clone the template root (Engine::SettingsAsset::Clone), `Initialize(owner)`, then
// `InitializeSelector(selector)`; tick the root with `Invoke()` every frame.
//
//   Initialize(e)   remembers e; replaces every own in- and out-condition by a clone (not bound); replaces
//                   every sub-state by its Copy() and binds the copy (InitializeStateData(e)), which for a
//                   sub-machine repeats this one level down: the tree below the root becomes private. Its
//                   own actions stay shared with the template. An empty position logs "Null Module " +
//                   the machine's name and stays empty.
//   Invoke()        the selector chooses among the sub-states; the machine's own action sequence runs;
//                   the current sub-state is invoked (nested machines tick here). Without a selector the
//                   choice is skipped, with one logged error per machine.
//   ChangeState(s)  the current state exits once, then each of its out-conditions active at that moment
//                   is fired; s becomes current; s enters, then each of its in-conditions active at that
//                   moment is fired. None is allowed either side.
//   Exit()          clears its own actions, then ChangeState(none).
//   IsActive        no sub-states, or any sub-state present is active (own in-conditions do not count).
//   IsEnded         no current state.
//
// A copy (Clone, Copy) keeps the settings (owner, sub-states, conditions, actions) and starts without a
// current state and without a selector.
#include <memory>
#include <string>
#include <type_traits>

#include "CommonCode/Patterns/Modularity/IInitializable.h"
#include "CommonCode/Patterns/SimpleStateMachine/IExecutable.h"
#include "CommonCode/Portable/StateMachine/Actions/StateManager.h"
#include "CommonCode/Portable/StateMachine/IMachineState.h"
#include "CommonCode/Portable/StateMachine/IStateMachine.h"
#include "CommonCode/Portable/StateMachine/IStateSelector.h"
#include "engine/core/Ref.h"
#include "engine/log/Debug.h"

namespace Portable::StateMachine {

template <class E, class S>
class AbstractStateMachine : public Actions::StateManager<S>,
                             public IStateMachine<S>,
                             public Patterns::Modularity::IInitializableWith<E>,
                             public Patterns::Portable::SimpleStateMachine::IExecutable<> {
public:
    using Actions::State<>::Initialize;

    AbstractStateMachine() = default;
    explicit AbstractStateMachine(std::string name) : Actions::StateManager<S>(std::move(name)) {}
    AbstractStateMachine(const AbstractStateMachine& other)
        : IConditionsHandler(other),
          IMachineState<>(other),
          Actions::StateManager<S>(other),
          IStateMachine<S>(other),
          Patterns::Modularity::IInitializableWith<E>(other),
          Patterns::Portable::SimpleStateMachine::IExecutable<>(other),
          _entity(other._entity) {}

    E* Entity() const { return _entity.Get(); }
    const std::shared_ptr<S>& CurrentState() const override { return _currentState; }

    void ChangeState(std::shared_ptr<S> newState) override {
        if (std::shared_ptr<S> old = _currentState) {
            old->Exit();
            Actions::State<>::FireActive(old->OutConditions());
        }
        _currentState = newState;
        if (newState) {
            newState->Enter();
            Actions::State<>::FireActive(newState->InConditions());
        }
    }

    void Initialize(E* data) override {
        static_assert(std::is_base_of_v<Actions::State<>, S> && std::is_base_of_v<IMachineState<E>, S>,
                      "sub-states are States that are also IMachineState<E>");
        _entity = data;
        for (auto& condition : this->_inConditions) condition = Engine::SettingsAsset::Clone(condition);
        for (auto& condition : this->_outConditions) condition = Engine::SettingsAsset::Clone(condition);
        for (std::size_t i = 0; i < this->_modules.size(); ++i) {
            std::shared_ptr<S> state = this->_modules[i];
            if (!state) {
                Engine::Debug::LogError("Null Module " + this->Name(), this);
                continue;
            }
            std::shared_ptr<S> copy = std::dynamic_pointer_cast<S>(state->Copy());
            this->_modules[i] = copy;
            if (copy) copy->InitializeStateData(data);
        }
    }

    // Gives the selector to this machine and to every sub-state that is a machine of the same kind.
    void InitializeSelector(std::shared_ptr<IStateSelector<S>> selector) {
        _selector = selector;
        for (const auto& state : this->_modules)
            if (auto* machine = dynamic_cast<AbstractStateMachine*>(state.get())) machine->InitializeSelector(selector);
    }

    bool IsActive() override {
        if (this->_modules.empty()) return true;
        for (std::size_t i = 0; i < this->_modules.size(); ++i)
            if (auto state = this->_modules[i]; state && state->IsActive()) return true;
        return false;
    }
    bool IsEnded() override { return !_currentState; }

    void Invoke() override {
        if (_selector) {
            _selector->SelectStates(this->_modules, *this);
        } else if (!_missingSelectorLogged) {
            _missingSelectorLogged = true;
            Engine::Debug::LogError("[AbstractStateMachine] " + this->Name() +
                                        " has no state selector: call InitializeSelector before its first tick",
                                    this);
        }
        Actions::State<>::Invoke();
        if (std::shared_ptr<S> current = _currentState) current->Invoke();
    }

    void Exit() override {
        Actions::State<>::Exit();
        ChangeState(nullptr);
    }

    // Writes the current state's text form (or "Null") to the log.
    void LogState() const { Engine::Debug::Log(_currentState ? _currentState->ToString() : "Null", this); }

protected:
    const std::shared_ptr<IStateSelector<S>>& Selector() const { return _selector; }

    Engine::Ref<E> _entity;
    std::shared_ptr<S> _currentState;
    std::shared_ptr<IStateSelector<S>> _selector;

private:
    bool _missingSelectorLogged = false;
};

}  // namespace Portable::StateMachine
