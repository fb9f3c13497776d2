#pragma once
// Type searches over the program's registered types (engine/types/TypeRegistry.h; a module is one
// root namespace there). Nothing in the game calls them.
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/types/TypeRegistry.h"

namespace Architecture::Core::Controller {

class AppDomainExtension {
public:
    // Every registered type assignable to the target and not the target itself (abstract classes and
    // interfaces included), module by module in module order, each in registration order.
    template <class T>
    static std::vector<const Engine::TypeInfo*> GetBasedTypes() {
        return GetBasedTypes(typeid(T));
    }
    static std::vector<const Engine::TypeInfo*> GetBasedTypes(std::type_index targetType);
    // The same within one module.
    static std::vector<const Engine::TypeInfo*> GetBasedTypes(std::type_index targetType, std::string_view module);
    // Every registered type whose simple name is exactly `typeName`.
    static std::vector<const Engine::TypeInfo*> TypeByName(std::string_view typeName);
};

}  // namespace Architecture::Core::Controller
