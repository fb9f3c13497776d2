#pragma once
// Marker shared by everything that can be run: states and machines, conditions, actions, event assets
// and properties.
namespace Patterns::Portable::SimpleStateMachine {

class IExecutableBase {
public:
    virtual ~IExecutableBase() = default;
};

}  // namespace Patterns::Portable::SimpleStateMachine
