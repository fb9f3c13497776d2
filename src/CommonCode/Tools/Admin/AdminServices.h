#pragma once
// The developer panels' way to the platform services: the service of class T from the root's
// services manager, or none (no root, no manager, no such service).
#include <memory>

#include "Services/Core/ServicesManager.h"
#include "Services/Core/ServicesManagerAccess.h"

namespace Tools::Admin {

template <class T>
std::shared_ptr<T> AdminService() {
    auto* manager = Services::Core::CurrentServicesManager();
    return manager ? manager->GetService<T>() : nullptr;
}

}  // namespace Tools::Admin
