/*
 * Tests the connection by fetching SyncServer and accepting only an answer that parses as a date
 * and time. Initialize waits for the manual-check flag and then awaits CheckInternet, which lets
 * simultaneous callers share one running check. Request carries web requests for other services
 * and sets this service to Failed when one fails, so a failure elsewhere shows up in this
 * service's state.
 */
#include "Services/ConcreteServices/Internet/InternetService.h"

#include <algorithm>
#include <cmath>

#include "Services/Core/ServicesManager.h"
#include "engine/core/Runtime.h"
#include "engine/log/Debug.h"

namespace Services::ConcreteServices::Internet {

namespace {
// Counts unscaled time, so a slowed or paused game does not stretch the wait.
Engine::Task<void> WaitRealSeconds(double seconds) {
    const double until = Engine::Runtime::Current().Time().unscaledTime + seconds;
    while (Engine::Runtime::Current().Time().unscaledTime < until) co_await Engine::NextFrame{};
}
}  // namespace

void InternetService::Inject(Core::ServicesManager& servicesManager, ::Architecture::EventManager::EventManager&) {
    const Core::ServicesSettings* all = servicesManager.SettingsCollection();
    const Core::ServiceSettings* entry = all ? all->GetServiceSettings<InternetService>() : nullptr;
    auto settings = entry ? entry->GetSetting<InternetSettings>() : nullptr;
    if (!settings) return;
    SyncServer = settings->SyncServer;
    RequestTimeoutSeconds = settings->RequestTimeoutSeconds;
    AttemptDelaySeconds = settings->AttemptDelaySeconds;
    MaxAttemptDelaySeconds = settings->MaxAttemptDelaySeconds;
}

Engine::Task<bool> InternetService::Initialize() {
    while (!_isManualCheck) co_await Engine::NextFrame{};
    SetState(Core::ServiceState::Initialization);
    // Cleared before the check starts, so a flag set again while it runs is kept and lets the next
    // Initialize start at once.
    _isManualCheck = false;
    const bool ok = co_await CheckInternet();
    SetState(ok ? Core::ServiceState::Success : Core::ServiceState::Failed);
    co_return State() == Core::ServiceState::Success;
}

Engine::Task<bool> InternetService::CheckInternet() {
    if (!_checkTask || _checkTask->IsDone()) _checkTask = CheckInternetHandle();
    // The awaited copy of the task stays with this caller even if _checkTask is replaced while it
    // is suspended.
    Engine::Task<bool> running = *_checkTask;
    co_return co_await running;
}

Engine::Task<bool> InternetService::CheckInternetHandle() {
    int attemptsLeft = TimeSyncTryCount;
    bool success = false;
    int attempt = 0;
    while (!success && attemptsLeft > 0) {
        --attemptsLeft;
        ++attempt;
        // A dead endpoint is not hammered: the attempts are spaced out a little more each time.
        if (const double pause = AttemptDelay(attempt); pause > 0) co_await WaitRealSeconds(pause);
        auto request = Engine::WebRequest::Get(SyncServer);
        request->SetTimeout(RequestTimeoutSeconds);
        request->Send();
        while (!request->IsDone()) co_await Engine::NextFrame{};
        // A successful status alone is not enough: a login page served in place of the answer does
        // not parse as a date.
        if (!request->IsNetworkError() && !request->IsHttpError() && ParseRoundTripAnswer(request->Text())) {
            // Only success is recorded here; Initialize is what turns a series of failed attempts
            // into Failed.
            SetState(Core::ServiceState::Success);
            success = true;
        }
    }
    co_return success;
}

Engine::Task<RequestAnswer> InternetService::Request(std::shared_ptr<Engine::WebRequest> request) {
    if (!request) {
        Engine::Debug::LogError("[InternetService] Request without a web request");
        SetState(Core::ServiceState::Failed);
        co_return RequestAnswer{false, nullptr};
    }
    // A request that was already sent keeps its own timeout and is only waited for.
    if (!request->Sent()) {
        // A request that never answers must not hold start-up: gate requests always time out.
        if (request->Timeout() == 0) request->SetTimeout(RequestTimeoutSeconds);
        request->Send();
    }
    while (!request->IsDone()) co_await Engine::NextFrame{};
    const bool ok = request->Succeeded();
    if (!ok) SetState(Core::ServiceState::Failed);
    co_return RequestAnswer{ok, request};
}

std::optional<Engine::DateTime> InternetService::ParseRoundTripAnswer(const std::string& body) {
    // Strips the quotes around a JSON text; an empty body or one made only of quotes gives no
    // value.
    std::size_t first = body.find_first_not_of('"');
    if (first == std::string::npos) return std::nullopt;
    std::size_t last = body.find_last_not_of('"');
    return Engine::DateTime::ParseRoundTrip(body.substr(first, last - first + 1));
}

double InternetService::AttemptDelay(int attempt) const {
    if (attempt <= 1 || AttemptDelaySeconds <= 0) return 0.0;
    // With a delay of 2 and a maximum of 10, attempts 1 to 5 wait 0, 2, 4, 8 and 10 seconds. A
    // maximum below the base delay is raised to it.
    const double grown = static_cast<double>(AttemptDelaySeconds) * std::pow(2.0, attempt - 2);
    return std::min(grown, static_cast<double>(std::max(MaxAttemptDelaySeconds, AttemptDelaySeconds)));
}

}  // namespace Services::ConcreteServices::Internet
