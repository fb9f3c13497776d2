#pragma once
// What the `IsDead` condition reads of its owner.
namespace Portable::StateMachine::Conditions {

class IDeathHandler {
public:
    virtual ~IDeathHandler() = default;
    virtual bool IsDead() const = 0;
};

}  // namespace Portable::StateMachine::Conditions
