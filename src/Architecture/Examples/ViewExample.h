#pragma once
// The framework's sample view: a UIController that the view registry hands the registered
// ControllerExample when its tree is prepared.
#include "Architecture/Core/View/IControllerHandler.h"
#include "Architecture/Core/View/UIController.h"
#include "Architecture/Examples/ControllerExample.h"

namespace Architecture::Examples {

class ViewExample : public Core::View::UIController, public Core::View::IControllerHandler<ControllerExample> {};

}  // namespace Architecture::Examples

ENGINE_TYPE_AS(ArchitectureExamplesViewExample, Architecture::Examples::ViewExample,
               "Architecture.Examples.ViewExample");
