#pragma once
#include "Services/Core/AbstractServiceControllersSettings.h"

namespace Services::Core {

// Every registered concrete class of the program, in registration order.
class FromAssemlbiesServiceControllerSettings : public AbstractServiceControllersSettings {
public:
    std::vector<const Engine::TypeInfo*> ServiceControllerTypes() const override;
};

}  // namespace Services::Core
