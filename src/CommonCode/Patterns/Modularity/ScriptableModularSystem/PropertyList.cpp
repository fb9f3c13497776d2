/*
 * Registers the property types and gives a copied list its own property objects.
 */
#include "CommonCode/Patterns/Modularity/ScriptableModularSystem/PropertyList.h"

#include "engine/types/TypeRegistry.h"

namespace Patterns::Modularity::ScriptableModularSystem {

ENGINE_TYPE(PropertyBase, "Patterns.Modularity.ScriptableModularSystem.PropertyBase");
ENGINE_TYPE(PropertyList, "Patterns.Modularity.ScriptableModularSystem.PropertyList");

PropertyList::PropertyList(const PropertyList& other) : ScriptableListManager(other) {
    // Copied pointers still refer to the source's properties until each is cloned; null entries
    // stay null.
    for (auto& property : _modules)
        if (property) property = property->Clone();
}

}  // namespace Patterns::Modularity::ScriptableModularSystem
