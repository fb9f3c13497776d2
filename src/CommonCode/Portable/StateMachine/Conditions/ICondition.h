#pragma once
// A test that holds or not.
namespace Portable::StateMachine::Conditions {

class ICondition {
public:
    virtual ~ICondition() = default;
    virtual bool IsActive() = 0;
};

}  // namespace Portable::StateMachine::Conditions
