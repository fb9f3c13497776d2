#pragma once
// Settings of the internet check in its services entry: the time endpoint it asks (shared with the
// time service), the time-out of every gate request and the pause between the check's attempts.
#include <string>

#include "Services/Core/IServiceSettings.h"
#include "engine/types/TypeRegistry.h"

namespace Services::ConcreteServices::Internet {

class InternetService;

class InternetSettings : public Core::IServiceSettings<InternetService> {
public:
    static constexpr const char* DefaultSyncServer = "http://127.0.0.1:8080/api/datetime";

    // A plain HTTP GET of "/api/datetime" answering one round-trip date, optionally quoted.
    std::string SyncServer = DefaultSyncServer;
    // Not read: a check makes InternetService::TimeSyncTryCount attempts.
    int SyncAttempts = 3;
    // Whole seconds a gate request may take before it ends as "Request timeout".
    int RequestTimeoutSeconds = 10;
    // Real seconds before the second attempt of a check; each later pause doubles, up to the maximum.
    float AttemptDelaySeconds = 0.5f;
    float MaxAttemptDelaySeconds = 4.0f;
};

ENGINE_TYPE(InternetSettings, "Services.ConcreteServices.Internet.InternetSettings")
    .Field("SyncServer", &InternetSettings::SyncServer)
    .Field("SyncAttempts", &InternetSettings::SyncAttempts)
    .Field("RequestTimeoutSeconds", &InternetSettings::RequestTimeoutSeconds)
    .Field("AttemptDelaySeconds", &InternetSettings::AttemptDelaySeconds)
    .Field("MaxAttemptDelaySeconds", &InternetSettings::MaxAttemptDelaySeconds);

}  // namespace Services::ConcreteServices::Internet
