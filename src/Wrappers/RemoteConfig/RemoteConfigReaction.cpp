/*
 * Hands the current value to ProcessData once at start; the GetValue call also reports any pending
 * changes on OnDataUpdated.
 */
#include "Wrappers/RemoteConfig/RemoteConfigReaction.h"

#include "Services/ConcreteServices/AppBackend/AppBackendService.h"
#include "Wrappers/RemoteConfig/RemoteConfigManager.h"

namespace Wrappers::RemoteConfig {

void RemoteConfigReaction::OnStart() {
    if (Services::ConcreteServices::AppBackend::AppBackendService::IsConnected())
        ProcessData(Key, RemoteConfigManager::GetValue(Key));
}

}  // namespace Wrappers::RemoteConfig
