/*
 * Registers the system base class by name; its steps are inline.
 */
#include "CommonCode/Patterns/ECS/AbstractSystem.h"

#include "engine/types/TypeRegistry.h"

namespace Patterns::ECS {

ENGINE_TYPE(AbstractSystem, "Patterns.ECS.AbstractSystem");

}  // namespace Patterns::ECS
