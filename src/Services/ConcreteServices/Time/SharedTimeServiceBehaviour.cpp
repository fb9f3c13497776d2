/*
 * Implements two clocks that answer the device's local time minus a stored correction. Initialize
 * obtains the correction through SynchronizeDiff and stores it only on success, so a failed
 * attempt keeps the previous one. Until the first success the correction is 0 and the clock shows
 * plain device time.
 */
#include "Services/ConcreteServices/Time/SharedTimeServiceBehaviour.h"

#include "Services/ConcreteServices/Time/Utils.h"
#include "Services/Core/GameEngineEventListener.h"
#include "engine/core/Runtime.h"

namespace Services::ConcreteServices::Time {

using TimeUtils = Utils::Utils;

// The parameters are taken by value because the coroutine still needs them after it has been
// suspended.
Engine::Task<std::optional<std::int64_t>> SynchronizeDiff(std::shared_ptr<Internet::InternetService> service,
                                                          std::string syncServer) {
    // Read before the request, so the time spent waiting does not enter the correction.
    const std::int64_t start = TimeUtils::ToEpochTime(Engine::DateTime::Now());
    if (!service) co_return std::nullopt;
    Internet::RequestAnswer answer = co_await service->Request(Engine::WebRequest::Get(syncServer));
    if (!answer.IsSuccess || !answer.Request) co_return std::nullopt;
    std::optional<Engine::DateTime> server = Internet::InternetService::ParseRoundTripAnswer(answer.Request->Text());
    if (!server) co_return std::nullopt;
    // With a start reading of 1000000 and a server reading of 990000 the correction is 15000. A
    // device reading of 1002000 then gives 987000. Local time is read without zone conversion, so
    // its offset from the server's date is part of the correction too.
    co_return start + 5000 - TimeUtils::ToEpochTime(*server);
}

// _service is declared before _syncServer, so it is already filled when the address is read from
// it; the parameter has been moved from by then. The address is a copy, so later changes to the
// service's setting do not reach this clock.
SharedTimeServiceBehaviour::SharedTimeServiceBehaviour(std::shared_ptr<Internet::InternetService> service)
    : _service(std::move(service)), _syncServer(_service ? _service->SyncServer : std::string()) {
    // Without a current runtime no hub is requested, and _pauseSource stays empty, so the
    // destructor has nothing to remove.
    if (Engine::Runtime::HasCurrent()) {
        std::weak_ptr<bool> flag = _needUpdate;
        auto& hub = Core::GameEngineEventListener::Instance();
        _pauseSource = &hub;
        pauseToken_ = hub.OnPause.Add([flag](bool paused) {
            if (auto f = flag.lock(); f && paused) *f = true;
        });
    }
}

SharedTimeServiceBehaviour::~SharedTimeServiceBehaviour() {
    // Only the hub subscribed to, while it exists: a destructor never creates a hub (the handler
    // holds the flag weakly in any case).
    if (auto* hub = _pauseSource.Get()) hub->OnPause.Remove(pauseToken_);
}

std::int64_t SharedTimeServiceBehaviour::GetMillisFromEpoch() {
    return TimeUtils::ToEpochTime(Engine::DateTime::Now()) - _diff;
}

Engine::Task<bool> SharedTimeServiceBehaviour::Initialize() {
    std::optional<std::int64_t> diff = co_await SynchronizeDiff(_service, _syncServer);
    if (!diff) co_return false;
    _diff = *diff;
    co_return true;
}

StandardTimeServiceBehaviour::StandardTimeServiceBehaviour(std::shared_ptr<Internet::InternetService> service)
    : _service(std::move(service)), _syncServer(_service ? _service->SyncServer : std::string()) {}

std::int64_t StandardTimeServiceBehaviour::GetMillisFromEpoch() {
    return TimeUtils::ToEpochTime(Engine::DateTime::Now()) - _diff;
}

Engine::Task<bool> StandardTimeServiceBehaviour::Initialize() {
    std::optional<std::int64_t> diff = co_await SynchronizeDiff(_service, _syncServer);
    if (!diff) co_return false;
    _diff = *diff;
    co_return true;
}

}  // namespace Services::ConcreteServices::Time
