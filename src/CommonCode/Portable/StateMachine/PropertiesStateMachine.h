#pragma once
// A machine with a property list (`properties`, set in the asset, may be none). `Initialize` replaces
// the list by a clone, so every owner has its own properties. After each tick every EventProperty of
// the list is reset to false: an event flag raised between two ticks is seen by the next tick and
// cleared at its end. Other property kinds are left alone.
#include <memory>
#include <string>

#include "CommonCode/Patterns/Modularity/ScriptableModularSystem/EventProperty.h"
#include "CommonCode/Patterns/Modularity/ScriptableModularSystem/PropertyList.h"
#include "CommonCode/Portable/StateMachine/AbstractStateMachine.h"

namespace Portable::StateMachine {

template <class E, class S>
class PropertiesStateMachine : public AbstractStateMachine<E, S> {
public:
    using PropertyList = Patterns::Modularity::ScriptableModularSystem::PropertyList;
    using AbstractStateMachine<E, S>::AbstractStateMachine;
    using AbstractStateMachine<E, S>::Initialize;

    const std::shared_ptr<PropertyList>& Properties() const { return properties; }

    void Initialize(E* data) override {
        AbstractStateMachine<E, S>::Initialize(data);
        if (properties) properties = Engine::SettingsAsset::Clone(properties);
    }

    void Invoke() override {
        AbstractStateMachine<E, S>::Invoke();
        if (!properties) return;
        for (const auto& property : properties->Modules())
            if (auto* flag =
                    dynamic_cast<Patterns::Modularity::ScriptableModularSystem::EventProperty*>(property.get()))
                flag->Invoke();
    }

    std::shared_ptr<PropertyList> properties;
};

}  // namespace Portable::StateMachine
