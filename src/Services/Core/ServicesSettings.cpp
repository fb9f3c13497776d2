/*
 * Looks up service entries by linear search; a returned pointer points into the settings' own
 * vector, so adding entries can invalidate it.
 */
#include "Services/Core/ServicesSettings.h"

namespace Services::Core {

const ServiceSettings* ServicesSettings::GetServiceSettings(const std::string& typeName) const {
    for (auto& entry : _serviceSettings)
        if (entry.ServiceTypeName() == typeName) return &entry;
    return nullptr;
}

const ServiceSettings* ServicesSettings::GetServiceSettings(const Engine::TypeInfo* type) const {
    // A null type would otherwise match an entry whose own type is null.
    if (!type) return nullptr;
    for (auto& entry : _serviceSettings)
        if (entry.ServiceType() == type) return &entry;
    return nullptr;
}

}  // namespace Services::Core
