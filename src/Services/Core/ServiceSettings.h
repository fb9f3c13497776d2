#pragma once
// One entry of the services settings asset: the service class by type name, whether it is enabled,
// an optional ready-made service object and the service's settings objects (of any registered class).
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Services/Core/IService.h"
#include "engine/types/TypeRegistry.h"

namespace Services::Core {

class ServiceSettings {
public:
    ServiceSettings() = default;
    ServiceSettings(std::string serviceTypeName, bool isEnabled)
        : _serviceTypeName(std::move(serviceTypeName)), _isEnabled(isEnabled) {}

    // The cached type, else the lookup by name (cached; a failed lookup is repeated on the next read).
    const Engine::TypeInfo* ServiceType() const;
    bool IsEnabled() const { return _isEnabled && ServiceType() != nullptr; }
    bool HasInAssemblies() const { return ServiceType() != nullptr; }
    const std::string& ServiceTypeName() const { return _serviceTypeName; }
    const std::shared_ptr<IService>& ReferenceService() const { return _referenceService; }

    // The first settings object that is a T, else null.
    template <class T>
    std::shared_ptr<T> GetSetting() const {
        for (auto& [object, type] : _concreteSettings)
            if (type && type->template IsA<T>())
                return std::shared_ptr<T>(object, static_cast<T*>(type->Upcast(object.get(), typeid(T))));
        return nullptr;
    }

    // Building an entry (the content code that plays the editor's part).
    void SetServiceTypeName(std::string name) {
        _serviceTypeName = std::move(name);
        _cachedType = nullptr;
    }
    void SetEnabled(bool value) { _isEnabled = value; }
    void SetReferenceService(std::shared_ptr<IService> service) { _referenceService = std::move(service); }
    // The object's class must be registered; an unregistered one is never found by GetSetting.
    template <class T>
    void AddSetting(std::shared_ptr<T> setting) {
        _concreteSettings.emplace_back(std::shared_ptr<void>(setting), Engine::TypeRegistry::Find<T>());
    }

private:
    std::string _serviceTypeName;
    bool _isEnabled = false;
    std::shared_ptr<IService> _referenceService;
    std::vector<std::pair<std::shared_ptr<void>, const Engine::TypeInfo*>> _concreteSettings;
    mutable const Engine::TypeInfo* _cachedType = nullptr;
};

}  // namespace Services::Core
