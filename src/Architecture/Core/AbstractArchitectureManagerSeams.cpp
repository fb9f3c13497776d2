// Seams of the root that later pieces of the framework fill in.
#include "Architecture/Core/AbstractArchitectureManager.h"

namespace Architecture::Core {

// The view registry (UIManager over ControllersManager, ResourcesManager and EventManager, subscribing
// at once to view messages and to collection registrations) is built here once it exists.
std::shared_ptr<View::UIManager> AbstractArchitectureManager::BuildUIManager() { return nullptr; }

}  // namespace Architecture::Core
