#pragma once
// The framework's sample scene component serving ControllerExample: listed in the controller's
// aggregator while it is enabled.
#include "Architecture/Core/Components/Component.h"
#include "Architecture/Examples/ControllerExample.h"

namespace Architecture::Examples {

class ComponentExample : public Core::Components::Component<ControllerExample, ComponentExample> {};

}  // namespace Architecture::Examples

ENGINE_TYPE_AS(ArchitectureExamplesComponentExample, Architecture::Examples::ComponentExample,
               "Architecture.Examples.ComponentExample");
