/*
 * Fills a table of actions at creation and looks up every reported key in it, because the base
 * class passes on all keys and not just Key.
 */
#include "Wrappers/RemoteConfig/RemoteConfigMonoListener.h"

#include "engine/log/Debug.h"

namespace Wrappers::RemoteConfig {

void RemoteConfigMonoListener::OnCreate() {
    actionsCollection["advertise_enabled"] = [](const Platform::ConfigValue& value) {
        // A warning, not an error: the switch only reports its value.
        Engine::Debug::LogWarning(std::string("[RemoteConfig] Action advertise_enabled") +
                                  (value.BooleanValue() ? "True" : "False"));
    };
}

void RemoteConfigMonoListener::ProcessData(const std::string& key, const Platform::ConfigValue& value) {
    // Uses find, as operator[] would add an empty entry for each unknown key.
    auto it = actionsCollection.find(key);
    if (it == actionsCollection.end()) return;
    Engine::Debug::Log("[RemoteConfig] ProcessData  " + key);
    // Calling an empty std::function would throw.
    if (it->second) it->second(value);
}

}  // namespace Wrappers::RemoteConfig
