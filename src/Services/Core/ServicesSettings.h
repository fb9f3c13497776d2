#pragma once
// The services settings asset: the service entries in start-up order.
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "Architecture/Providers/Settings/ScriptableSettings.h"
#include "Services/Core/IServiceSettings.h"
#include "Services/Core/ServiceSettings.h"

namespace Services::Core {

class ServicesSettings : public Game::GameSetups::ScriptableSettings {
public:
    explicit ServicesSettings(std::string name = "ServicesSettings") : ScriptableSettings(std::move(name)) {}

    const std::vector<ServiceSettings>& ServiceSettingsCollection() const { return _serviceSettings; }
    std::vector<ServiceSettings>& MutableServiceSettings() { return _serviceSettings; }
    ServiceSettings& Add(ServiceSettings entry) { return _serviceSettings.emplace_back(std::move(entry)); }

    // The first entry whose type name equals the text exactly, else null.
    const ServiceSettings* GetServiceSettings(const std::string& typeName) const;
    // The first entry whose resolved type is the type, else null.
    const ServiceSettings* GetServiceSettings(const Engine::TypeInfo* type) const;
    template <class T>
    const ServiceSettings* GetServiceSettings() const {
        return GetServiceSettings(Engine::TypeRegistry::Find<T>());
    }
    // The settings object T of the one entry whose service is the X of T's IServiceSettings<X>.
    // None or several matching entries is an error.
    template <class T>
    std::shared_ptr<T> GetServiceSettingsBaseOnType() const {
        using X = std::remove_pointer_t<decltype(detail::ServiceOfSettings(static_cast<const T*>(nullptr)))>;
        const Engine::TypeInfo* type = Engine::TypeRegistry::Find<X>();
        const ServiceSettings* found = nullptr;
        int count = 0;
        for (auto& entry : _serviceSettings)
            if (type && entry.ServiceType() == type) {
                found = &entry;
                ++count;
            }
        if (count != 1)
            throw std::runtime_error("Expected one services entry for " +
                                     (type ? type->FullName() : std::string("an unregistered service")) + ", found " +
                                     std::to_string(count));
        return found->GetSetting<T>();
    }

    // Pause before the start-up run retries a necessary service whose failed attempt did not wait
    // for anything (no frame passed): real seconds.
    float RetryDelaySeconds = 1.0f;

private:
    std::vector<ServiceSettings> _serviceSettings;
};

}  // namespace Services::Core
