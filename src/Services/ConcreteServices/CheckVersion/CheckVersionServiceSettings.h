#pragma once
#include <string>

#include "Services/Core/IServiceSettings.h"
#include "engine/types/TypeRegistry.h"

namespace Services::ConcreteServices::CheckVersion {

class CheckVersionService;

// The version check's entry settings: the address of the version list.
class CheckVersionServiceSettings : public Core::IServiceSettings<CheckVersionService> {
public:
    std::string _checkUrl = "https://";
    std::string _key = "%min_version_parameter_key%";  // not read
    const std::string& CheckUrl() const { return _checkUrl; }
};

ENGINE_TYPE(CheckVersionServiceSettings, "Services.ConcreteServices.CheckVersion.CheckVersionServiceSettings")
    .Field("_checkUrl", &CheckVersionServiceSettings::_checkUrl)
    .Field("_key", &CheckVersionServiceSettings::_key);

}  // namespace Services::ConcreteServices::CheckVersion
