#pragma once
// The framework's sample controller: bound to ModelExample, with the aggregator of the scene
// components (ComponentExample) that currently serve it. The aggregator exists from construction, so
// a component can join as soon as the controller is registered.
#include <memory>

#include "Architecture/Core/Components/ComponentsAggregator.h"
#include "Architecture/Core/Components/IComponent.h"
#include "Architecture/Core/Controller/Controller.h"
#include "Architecture/Examples/ModelExample.h"

namespace Architecture::Examples {

class ComponentExample;

class ControllerExample
    : public Core::Controller::Controller<ModelExample>,
      public Core::Components::IComponentsController<Core::Components::ComponentsAggregator<ComponentExample>> {
public:
    Core::Components::ComponentsAggregator<ComponentExample>* Components() override { return &components_; }

private:
    Core::Components::ComponentsAggregator<ComponentExample> components_;
};

}  // namespace Architecture::Examples

ENGINE_TYPE_AS(ArchitectureExamplesControllerExample, Architecture::Examples::ControllerExample,
               "Architecture.Examples.ControllerExample")
    .Implements<Architecture::Core::Controller::IController>();
