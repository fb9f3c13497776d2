/*
 * Runs a state's action sequence through one index, _actionIndex, and answers the enter and end
 * tests from the condition lists. Invoke moves the index and IsEnded reads it, so a state ends
 * only between runs of the sequence. Exit clears the actions but leaves the index alone.
 */
#include "CommonCode/Portable/StateMachine/Actions/State.h"

#include "engine/types/TypeRegistry.h"

namespace Portable::StateMachine::Actions {

ENGINE_TYPE_AS(State, State<>, "Portable.StateMachine.Actions.State");

// _actionIndex is left out, so it takes its default of -1. The lists copy pointers only: both
// states share the same conditions and actions until Copy swaps in clones.
State<void>::State(const State& other)
    : IConditionsHandler(other),
      IMachineState<>(other),
      Engine::SettingsAsset(other),
      _inConditions(other._inConditions),
      _actions(other._actions),
      _outConditions(other._outConditions) {}

bool State<void>::IsActive() { return AllActive(_inConditions); }

// The index is also -1 before the first Invoke, so a state without out-conditions already reads as
// ended then.
bool State<void>::IsEnded() { return (_outConditions.empty() || AnyActive(_outConditions)) && _actionIndex == -1; }

void State<void>::Invoke() {
    const std::size_t steps = _actions.size();
    // With actions A (done at once) and B (slow), the first call starts both and leaves the index
    // at 1. Once B completes, the next call moves it to 2, past the end, and back to -1.
    for (std::size_t step = 0; step < steps; ++step) {
        // Initialize can swap in a shorter list while the index stands; an index past the end
        // skips this test and is reset to -1 below.
        if (_actionIndex >= 0 && static_cast<std::size_t>(_actionIndex) < _actions.size()) {
            const auto& running = _actions[static_cast<std::size_t>(_actionIndex)];
            if (running && !running->IsComplete()) return;
        }
        ++_actionIndex;
        if (static_cast<std::size_t>(_actionIndex) >= _actions.size()) {
            _actionIndex = -1;
            return;
        }
        if (auto next = _actions[static_cast<std::size_t>(_actionIndex)]) next->Invoke();
    }
}

void State<void>::Exit() {
    for (std::size_t i = 0; i < _actions.size(); ++i)
        if (auto action = _actions[i]) action->Clear();
}

void State<void>::InitializeConditions(ConditionList enter, ConditionList outer) {
    _inConditions = std::move(enter);
    _outConditions = std::move(outer);
}

std::shared_ptr<State<>> State<void>::Copy() const {
    ConditionList in = CloneAll(_inConditions);
    ActionList actions;
    actions.reserve(_actions.size());
    for (const auto& action : _actions) actions.push_back(Engine::SettingsAsset::Clone(action));
    ConditionList out = CloneAll(_outConditions);
    auto copy = std::dynamic_pointer_cast<State<>>(Clone());
    if (!copy) return nullptr;
    // Replaces the pointers shared with the source, so that firing a condition of the copy, such
    // as a cooldown, leaves the source's timer alone.
    copy->_inConditions = std::move(in);
    copy->_actions = std::move(actions);
    copy->_outConditions = std::move(out);
    return copy;
}

bool State<void>::AllActive(const ConditionList& conditions) {
    for (std::size_t i = 0; i < conditions.size(); ++i)
        if (auto c = conditions[i]; c && !c->IsActive()) return false;
    return true;
}

bool State<void>::AnyActive(const ConditionList& conditions) {
    for (std::size_t i = 0; i < conditions.size(); ++i)
        if (auto c = conditions[i]; c && c->IsActive()) return true;
    return false;
}

void State<void>::FireActive(const ConditionList& conditions) {
    // Each condition is tested just before its own firing, so an earlier Invoke can change whether
    // a later one fires.
    for (std::size_t i = 0; i < conditions.size(); ++i)
        if (auto c = conditions[i]; c && c->IsActive()) c->Invoke();
}

ConditionList State<void>::CloneAll(const ConditionList& conditions) {
    ConditionList clones;
    clones.reserve(conditions.size());
    for (const auto& c : conditions) clones.push_back(Engine::SettingsAsset::Clone(c));
    return clones;
}

}  // namespace Portable::StateMachine::Actions
