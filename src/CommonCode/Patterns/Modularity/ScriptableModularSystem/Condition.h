#pragma once
// A `SerializableCondition` whose owner is read as a T: none when the bound component is not a T.
#include "CommonCode/Patterns/Modularity/ScriptableModularSystem/SerializableCondition.h"

namespace Patterns::Modularity::ScriptableModularSystem {

template <class T>
class Condition : public SerializableCondition {
public:
    using SerializableCondition::SerializableCondition;
    T* Entity() const { return dynamic_cast<T*>(SerializableCondition::Entity()); }
};

}  // namespace Patterns::Modularity::ScriptableModularSystem
