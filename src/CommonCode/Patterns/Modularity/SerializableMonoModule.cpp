/*
 * Holds the single instantiation of the module template that the header declares extern, and
 * registers the class built on it.
 */
#include "CommonCode/Patterns/Modularity/SerializableMonoModule.h"

#include "CommonCode/Patterns/Modularity/MonoModule.inl"
#include "engine/types/TypeRegistry.h"

template class Patterns::Modularity::MonoModule<Engine::Component>;

namespace Patterns::Modularity {

ENGINE_TYPE(SerializableMonoModule, "Patterns.Modularity.SerializableMonoModule");

}  // namespace Patterns::Modularity
