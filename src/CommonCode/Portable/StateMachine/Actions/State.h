#pragma once
// A state of the scriptable machine, kept in a settings asset: in-conditions (may it run), an ordered
// action sequence, out-conditions (has it ended). `State<T>` binds its conditions and actions to an
// owner of kind T. C++ cannot give a class and a template one name, so the plain form is `State<>`.
//
//   IsActive   no in-conditions, or every in-condition active
//   IsEnded    (no out-conditions, or any out-condition active) and the action sequence at rest
//   Invoke     the action sequence, at most one step per action: while the running action has not
//              completed, stop; otherwise start the next one (several in a row when they complete at
//              once); past the last, the sequence returns to rest (it starts again on the next call)
//   Exit       clears every action; the sequence keeps its position, so a state entered again goes on
//              with the action that was running
//   Copy       an independent copy: the state cloned with clones of its conditions and actions, at rest
//
// Empty positions in the lists (an asset left one empty) are skipped: an empty condition is neither
// tested nor fired, an empty action counts as completed.
#include <memory>
#include <vector>

#include "CommonCode/Portable/StateMachine/Actions/ScriptableBehaviour.h"
#include "CommonCode/Portable/StateMachine/IConditionsHandler.h"
#include "CommonCode/Portable/StateMachine/IMachineState.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/resources/SettingsAsset.h"

namespace Portable::StateMachine::Actions {

using ActionList = std::vector<std::shared_ptr<ScriptableBehaviour<>>>;

template <class T = void>
class State;

template <>
class State<void> : public Engine::SettingsAsset, public virtual IMachineState<> {
public:
    State() = default;
    explicit State(std::string name) : Engine::SettingsAsset(std::move(name)) {}
    // Copies the settings; the action sequence of the copy is at rest.
    State(const State& other);

    const ConditionList& InConditions() const final { return _inConditions; }
    const ConditionList& OutConditions() const final { return _outConditions; }

    bool IsInteruptable() override { return true; }
    bool IsActive() override;
    bool IsEnded() override;
    void Enter() override {}
    void Invoke() override;
    void Exit() override;

    // Replaces the action list by the given actions.
    void Initialize(ActionList actions) { _actions = std::move(actions); }
    // Takes the two lists as in- and out-conditions.
    void InitializeConditions(ConditionList enter, ConditionList outer);
    std::shared_ptr<State<>> Copy() const;

protected:
    const ActionList& Actions() const { return _actions; }

    // True when every condition present is active (also for none).
    static bool AllActive(const ConditionList& conditions);
    // True when some condition present is active.
    static bool AnyActive(const ConditionList& conditions);
    // Fires (Invoke) each condition that is active at that moment, in list order.
    static void FireActive(const ConditionList& conditions);
    // A list of clones (an empty position stays empty).
    static ConditionList CloneAll(const ConditionList& conditions);

    // Position of the running action; -1: the sequence is at rest.
    int _actionIndex = -1;
    ConditionList _inConditions;
    ActionList _actions;
    ConditionList _outConditions;
};

template <class T>
class State : public State<void>, public virtual IMachineState<T> {
public:
    using State<void>::State;

    T* Entity() const override { return _entity.Get(); }
    // Binds the state to `data`: every in- and out-condition (module binding) and every action that is
    // a ScriptableBehaviour<T>.
    void InitializeStateData(T* data) override {
        _entity = data;
        Engine::Object* owner = AsObject(data);
        for (const ConditionList* list : {&_inConditions, &_outConditions})
            for (const auto& condition : *list)
                if (condition) condition->Initialize(owner);
        for (const auto& action : _actions)
            if (auto* bound = dynamic_cast<ScriptableBehaviour<T>*>(action.get())) bound->Initialize(data);
    }

private:
    static Engine::Object* AsObject(T* data) {
        if constexpr (std::is_base_of_v<Engine::Object, T>)
            return data;
        else
            return dynamic_cast<Engine::Object*>(data);
    }

    Engine::Ref<T> _entity;
};

}  // namespace Portable::StateMachine::Actions
