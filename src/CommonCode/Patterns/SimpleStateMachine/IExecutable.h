#pragma once
// The run contract: `IExecutable<>` runs once (`Invoke()`), `IExecutable<T>` runs once with a value
// (`Invoke(T)`). C++ cannot give a class and a template one name, so the plain form is `IExecutable<>`.
#include "CommonCode/Patterns/SimpleStateMachine/IExecutableBase.h"

namespace Patterns::Portable::SimpleStateMachine {

template <class T = void>
class IExecutable : public virtual IExecutableBase {
public:
    virtual void Invoke(T data) = 0;
};

template <>
class IExecutable<void> : public virtual IExecutableBase {
public:
    virtual void Invoke() = 0;
};

}  // namespace Patterns::Portable::SimpleStateMachine
