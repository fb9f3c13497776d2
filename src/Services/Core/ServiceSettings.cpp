/*
 * Finds an entry's service type by name and keeps a successful lookup for later reads.
 */
#include "Services/Core/ServiceSettings.h"

namespace Services::Core {

const Engine::TypeInfo* ServiceSettings::ServiceType() const {
    if (!_cachedType) _cachedType = Engine::TypeRegistry::FindByAnyName(_serviceTypeName);
    return _cachedType;
}

}  // namespace Services::Core
