#pragma once
// A state of the scriptable machine. `IMachineState<T>` adds the owner it is bound to and the binding
// step `InitializeStateData(T*)`, which a parent machine calls on each private copy of its sub-states.
// C++ cannot give a class and a template one name, so the plain form is `IMachineState<>`.
#include "CommonCode/Portable/StateMachine/IConditionsHandler.h"

namespace Portable::StateMachine {

template <class T = void>
class IMachineState;

template <>
class IMachineState<void> : public virtual IConditionsHandler {
public:
    virtual bool IsInteruptable() = 0;
    virtual bool IsActive() = 0;
    virtual bool IsEnded() = 0;
    virtual void Enter() = 0;
    virtual void Invoke() = 0;
    virtual void Exit() = 0;
};

template <class T>
class IMachineState : public virtual IMachineState<void> {
public:
    virtual T* Entity() const = 0;
    virtual void InitializeStateData(T* data) = 0;
};

}  // namespace Portable::StateMachine
