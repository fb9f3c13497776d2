/*
 * Passes the modules found on the host's own object through the virtual AddModule at creation, so
 * an override there also handles these initial modules.
 */
#include "CommonCode/Patterns/Modularity/ComponentsManager.h"

#include "engine/types/TypeRegistry.h"

namespace Patterns::Modularity {

ENGINE_TYPE(ComponentsManager, "Patterns.Modularity.ComponentsManager").Base<SerializableMonoModule>();

void ComponentsManager::OnCreate() { Initialize(); }

void ComponentsManager::Initialize() {
    for (SerializableMonoModule* module : Owner()->GetComponents<SerializableMonoModule>()) AddModule(module);
}

}  // namespace Patterns::Modularity
