#pragma once
// A state with an ordered list of sub-states of kind T (normally filled in the asset; empty positions
// may occur). Its own tests differ from a plain state's:
//   IsActive   every own in-condition active (also when there are none)
//   IsEnded    any own out-condition active, or no out-conditions and the action sequence at rest
// Every machine replaces both.
#include <functional>
#include <memory>
#include <vector>

#include "CommonCode/Portable/StateMachine/Actions/State.h"

namespace Portable::StateMachine::Actions {

template <class T>
class StateManager : public State<> {
public:
    using State<>::State;

    virtual const std::vector<std::shared_ptr<T>>& Modules() const { return _modules; }
    // Replaces the list by the given states.
    virtual void InitializeModules(std::vector<std::shared_ptr<T>> states) { _modules = std::move(states); }
    virtual void AddModule(std::shared_ptr<T> module) { _modules.push_back(std::move(module)); }
    // Removes the first occurrence.
    virtual void RemoveModule(const std::shared_ptr<T>& state) {
        for (auto it = _modules.begin(); it != _modules.end(); ++it)
            if (*it == state) {
                _modules.erase(it);
                return;
            }
    }

    // The first direct sub-state, in list order, that is an M (M or derived) and passes the predicate
    // when one is given; else none.
    template <class M>
    std::shared_ptr<M> FirstOrDefault(std::function<bool(M*)> predicate = nullptr) const {
        for (const auto& state : _modules)
            if (auto m = std::dynamic_pointer_cast<M>(state); m && (!predicate || predicate(m.get()))) return m;
        return nullptr;
    }

    bool IsActive() override { return AllActive(_inConditions); }
    bool IsEnded() override { return AnyActive(_outConditions) || (_outConditions.empty() && _actionIndex == -1); }

protected:
    std::vector<std::shared_ptr<T>> _modules;
};

}  // namespace Portable::StateMachine::Actions
