/*
 * Sends the initial read and the later reports through Filter, so one test of key and source
 * guards ProcessData in both cases.
 */
#include "Wrappers/RemoteConfig/RemoteConfigListener.h"

#include "Wrappers/RemoteConfig/RemoteConfigManager.h"

namespace Wrappers::RemoteConfig {

void RemoteConfigListener::Listen() {
    // While not connected the value is Static, so nothing is delivered here.
    Filter(_key, RemoteConfigManager::GetValue(_key));
    subscription_.Start([this](const std::string& key, const Platform::ConfigValue& value) { Filter(key, value); });
}

void RemoteConfigListener::Filter(const std::string& key, const Platform::ConfigValue& value) {
    if (key == _key && value.Source != Platform::ConfigValueSource::Static) ProcessData(value);
}

}  // namespace Wrappers::RemoteConfig
