#pragma once
// A condition whose bound component is read as a T (an owner contract such as IDeathHandler): none when
// the component is not a T.
#include "CommonCode/Portable/StateMachine/Conditions/ScriptableCondition.h"

namespace Portable::StateMachine::Conditions {

template <class T>
class Condition : public ScriptableCondition {
public:
    using ScriptableCondition::ScriptableCondition;
    T* Entity() const { return dynamic_cast<T*>(ScriptableCondition::Entity()); }
};

}  // namespace Portable::StateMachine::Conditions
