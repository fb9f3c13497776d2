#pragma once
// A property holding a flag that returns to its default value when invoked.
#include <memory>

#include "CommonCode/Patterns/Modularity/ScriptableModularSystem/Property.h"
#include "engine/types/TypeRegistry.h"

namespace Patterns::Modularity::ScriptableModularSystem {

class TriggerProperty : public Property<bool> {
public:
    void Invoke() override { _value = DefaultValue; }
    std::shared_ptr<PropertyBase> Clone() const override { return std::make_shared<TriggerProperty>(*this); }
};
ENGINE_TYPE(TriggerProperty, "Patterns.Modularity.ScriptableModularSystem.TriggerProperty").Base<PropertyBase>();

}  // namespace Patterns::Modularity::ScriptableModularSystem
