#pragma once
// Extension point for code-built conditions over an owner of type T; the game defines none yet.
namespace Patterns::Portable::SimpleStateMachine {

template <class T>
class SimpleCondition {
public:
    virtual ~SimpleCondition() = default;
    virtual bool IsActive() = 0;
};

}  // namespace Patterns::Portable::SimpleStateMachine
