#pragma once
// A state of a code-built machine: whether it may be replaced while running, may start, has ended;
// entered and exited by its machine, invoked while current.
#include "CommonCode/Patterns/SimpleStateMachine/IExecutable.h"

namespace Patterns::Portable::SimpleStateMachine {

class IState : public IExecutable<> {
public:
    virtual bool IsInteruptable() = 0;
    virtual bool IsActive() = 0;
    virtual bool IsEnded() = 0;
    virtual void Enter() = 0;
    virtual void Exit() = 0;
};

}  // namespace Patterns::Portable::SimpleStateMachine
