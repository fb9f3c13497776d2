#pragma once
// Caches of the type toolkit, filled on first access: a class's ReferenceServiceAttribute (none when
// it carries none) and a registered type by its full name (none when unknown). Nothing in the game
// reads them.
#include <string>
#include <typeindex>

#include "Services/Core/DictionaryCache.h"
#include "Services/Core/ReferenceAttributes.h"
#include "engine/types/TypeRegistry.h"

namespace Services::Core {

class ServiceTypesCache {
public:
    static DictionaryCache<std::type_index, const ReferenceServiceAttribute*>& AttributesCache() {
        static DictionaryCache<std::type_index, const ReferenceServiceAttribute*> cache(
            [](const std::type_index& type) -> const ReferenceServiceAttribute* {
                const Engine::TypeInfo* info = Engine::TypeRegistry::Find(type);
                return info ? info->GetAttribute<ReferenceServiceAttribute>() : nullptr;
            });
        return cache;
    }
    static DictionaryCache<std::string, const Engine::TypeInfo*>& TypesCache() {
        static DictionaryCache<std::string, const Engine::TypeInfo*> cache(
            [](const std::string& name) { return Engine::TypeRegistry::FindByFullName(name); });
        return cache;
    }
};

}  // namespace Services::Core
