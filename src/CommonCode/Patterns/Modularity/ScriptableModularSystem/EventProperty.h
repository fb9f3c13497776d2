#pragma once
// A property holding a one-tick flag: reset to false (the properties machine does so after each tick).
#include <memory>

#include "CommonCode/Patterns/Modularity/ScriptableModularSystem/Property.h"
#include "engine/types/TypeRegistry.h"

namespace Patterns::Modularity::ScriptableModularSystem {

class EventProperty : public Property<bool> {
public:
    void Invoke() override { _value = false; }
    std::shared_ptr<PropertyBase> Clone() const override { return std::make_shared<EventProperty>(*this); }
};
ENGINE_TYPE(EventProperty, "Patterns.Modularity.ScriptableModularSystem.EventProperty").Base<PropertyBase>();

}  // namespace Patterns::Modularity::ScriptableModularSystem
