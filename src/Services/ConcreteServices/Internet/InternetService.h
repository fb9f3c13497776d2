#pragma once
// The internet check: a necessary start-up service that proves the time endpoint answers with a
// round-trip date (up to TimeSyncTryCount requests, a short growing pause between them). After a
// failure it waits for the player's Retry before it checks again.
//
// It is also the channel of the other gates' requests: Request sends a prepared web request (with the
// gate time-out when the caller set none) and a failed one turns this service Failed, so every
// network failure at start-up ends on the internet panel.
#include <memory>
#include <optional>
#include <string>

#include "Services/ConcreteServices/Internet/InternetSettings.h"
#include "Services/Core/AbstractService.h"
#include "engine/tasks/Task.h"
#include "engine/text/DateTime.h"
#include "engine/web/WebRequest.h"

namespace Services::ConcreteServices::Internet {

struct RequestAnswer {
    bool IsSuccess = false;
    std::shared_ptr<Engine::WebRequest> Request;  // the finished request; its reply body is the answer
};

class InternetService : public Core::AbstractService {
public:
    static constexpr int TimeSyncTryCount = 15;

    // Read from the entry's InternetSettings at Inject (their defaults without one).
    std::string SyncServer = InternetSettings::DefaultSyncServer;
    int RequestTimeoutSeconds = 10;
    float AttemptDelaySeconds = 0.5f;
    float MaxAttemptDelaySeconds = 4.0f;

    bool IsNecessary() const override { return true; }
    void Inject(Core::ServicesManager& servicesManager,
                ::Architecture::EventManager::EventManager& eventManager) override;
    // Waits for the player's retry (not before the first check), then one check.
    Engine::Task<bool> Initialize() override;

    // Lets the waiting initialization run a new check.
    void Retry() { _isManualCheck = true; }
    bool IsManualCheck() const { return _isManualCheck; }

    // Sends the request and polls it once per frame; a failure turns this service Failed.
    Engine::Task<RequestAnswer> Request(std::shared_ptr<Engine::WebRequest> request);
    // Runs a check unless one is running (then it answers that check's result).
    Engine::Task<bool> CheckInternet();

    // The reply body with double quotes stripped from both ends, parsed with the round-trip "o" form.
    static std::optional<Engine::DateTime> ParseRoundTripAnswer(const std::string& body);
    // Real seconds to wait before attempt `attempt` (1-based) of a check.
    double AttemptDelay(int attempt) const;

private:
    Engine::Task<bool> CheckInternetHandle();

    bool _isManualCheck = true;
    std::optional<Engine::Task<bool>> _checkTask;
};

ENGINE_TYPE(InternetService, "Services.ConcreteServices.Internet.InternetService").Base<Core::AbstractService>();

}  // namespace Services::ConcreteServices::Internet
