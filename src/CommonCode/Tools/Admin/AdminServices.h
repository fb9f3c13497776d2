#pragma once
// The developer panels' way to the platform services: the service of class T from the root's
// services manager, or none (no root, no manager, no such service).
#include <memory>

#include "AppRoot/ApplicationManager.h"
#include "Services/Core/ServicesManager.h"

namespace Tools::Admin {

template <class T>
std::shared_ptr<T> AdminService() {
    auto* root = AppRoot::ApplicationManager::Instance();
    if (!root || !root->ServicesManager()) return nullptr;
    return root->ServicesManager()->GetService<T>();
}

}  // namespace Tools::Admin
