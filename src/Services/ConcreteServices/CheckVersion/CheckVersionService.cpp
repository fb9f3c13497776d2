/*
 * Downloads a JSON list, looks up the minimum version under the platform key and compares it with
 * the application's version. Inject must run before Initialize, since it fills in the version, the
 * address and the internet service that carries the request. A failed transfer or an empty body
 * puts the state back to NotInitialized, so the check can be repeated. Failed is set only when a
 * readable list asks for a newer version; a list or version that cannot be read is logged and
 * passes.
 */
#include "Services/ConcreteServices/CheckVersion/CheckVersionService.h"

#include <algorithm>
#include <stdexcept>

#include "Services/ConcreteServices/CheckVersion/CheckVersionServiceSettings.h"
#include "Services/ConcreteServices/CheckVersion/SaverLoaderObjectBase.h"
#include "Services/Core/ServiceSettings.h"
#include "Services/Core/ServicesManager.h"
#include "engine/io/App.h"
#include "engine/log/Debug.h"
#include "engine/random/Random.h"

namespace Services::ConcreteServices::CheckVersion {

namespace {

// Empty parts are kept: "1..2" gives "1", "" and "2", and an empty text gives one empty part.
// IsNumber rejects such parts later.
std::vector<std::string> SplitParts(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        std::size_t dot = text.find('.', start);
        parts.push_back(text.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
        if (dot == std::string::npos) return parts;
        start = dot + 1;
    }
}

bool IsNumber(const std::string& part) {
    if (part.empty()) return false;
    for (char c : part)
        if (c < '0' || c > '9') return false;
    return true;
}

// Compares two digit texts as whole numbers of any length: -1, 0 or 1.
int CompareNumbers(const std::string& a, const std::string& b) {
    // Leading zeros are dropped so that length can decide first: "010" against "9" becomes "10"
    // against "9", and the longer one is greater. At equal length, text order is numeric order. A
    // text of zeros becomes an empty view, equal to any other zero.
    std::size_t ia = a.find_first_not_of('0');
    std::size_t ib = b.find_first_not_of('0');
    std::string_view va = ia == std::string::npos ? std::string_view() : std::string_view(a).substr(ia);
    std::string_view vb = ib == std::string::npos ? std::string_view() : std::string_view(b).substr(ib);
    if (va.size() != vb.size()) return va.size() < vb.size() ? -1 : 1;
    int c = va.compare(vb);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

}  // namespace

void CheckVersionService::Inject(Core::ServicesManager& servicesManager, ::Architecture::EventManager::EventManager&) {
    currentVersion_ = Engine::App::Version();
    _internetService = servicesManager.GetService<Internet::InternetService>();
    const Core::ServicesSettings* all = servicesManager.SettingsCollection();
    const Core::ServiceSettings* entry = all ? all->GetServiceSettings<CheckVersionService>() : nullptr;
    if (auto settings = entry ? entry->GetSetting<CheckVersionServiceSettings>() : nullptr)
        _checkUrl = settings->CheckUrl();
}

bool CheckVersionService::IsEnoughSettingsHandler(const Core::ServiceSettings* serviceSettings,
                                                  std::vector<std::exception_ptr>& exceptions) {
    if (!serviceSettings || !serviceSettings->GetSetting<CheckVersionServiceSettings>())
        exceptions.push_back(std::make_exception_ptr(std::runtime_error("Can't find CheckVersionServiceSettings")));
    return true;
}

std::string CheckVersionService::WithCacheBuster(const std::string& url, const std::string& number) {
    std::string base = url;
    std::string fragment;
    // The fragment is cut off first, so a "?" inside it is not taken for a query. With number 5,
    // "a?x=1#top" becomes "a?x=1&nocache=5#top"; an address ending in "?" or "&" needs no
    // separator.
    if (std::size_t hash = base.find('#'); hash != std::string::npos) {
        fragment = base.substr(hash);
        base.erase(hash);
    }
    const std::size_t query = base.find('?');
    std::string separator;
    if (query == std::string::npos)
        separator = "?";
    else if (query + 1 < base.size() && base.back() != '&')
        separator = "&";
    return base + separator + kCacheParameter + "=" + number + fragment;
}

bool CheckVersionService::IsUpdateNeeded(const std::string& appVersion, const std::string& minVersion) {
    const std::vector<std::string> app = SplitParts(appVersion);
    const std::vector<std::string> min = SplitParts(minVersion);
    static const std::string zero = "0";
    const std::size_t count = std::max(app.size(), min.size());
    for (std::size_t i = 0; i < count; ++i) {
        const std::string& a = i < app.size() ? app[i] : zero;
        const std::string& m = i < min.size() ? min[i] : zero;
        for (const std::string* part : {&a, &m})
            if (!IsNumber(*part))
                throw std::invalid_argument(std::string(kVersionPartText) + "\"" + *part + "\" of \"" + appVersion +
                                            "\" against \"" + minVersion + "\" is not a number");
        // The first difference decides, and later parts are not even checked: "1.10" against
        // "1.9.x" returns false at the second part. "1.2" against "1.2.1" compares 0 with 1 at the
        // third and returns true.
        if (int c = CompareNumbers(a, m); c != 0) return c < 0;
    }
    return false;
}

Engine::Task<bool> CheckVersionService::Initialize() {
    co_await Engine::NextFrame{};
    // Only a NotInitialized service sends a request; in any other state the call just reports
    // whether that state is Success.
    if (State() != Core::ServiceState::NotInitialized) co_return State() == Core::ServiceState::Success;

    // A fresh number makes the address differ from earlier ones, so a cache is unlikely to answer
    // with an old list; a random value of 0.25 gives 25000000.
    const auto number = static_cast<std::uint64_t>(static_cast<double>(Engine::Random::Value()) * 1e8);
    auto request = Engine::WebRequest::Get(WithCacheBuster(_checkUrl, std::to_string(number)));
    Internet::RequestAnswer answer;
    if (_internetService) {
        answer = co_await _internetService->Request(request);
    } else {
        // Without the internet check the request still may not hang start-up.
        request->SetTimeout(10);
        request->Send();
        while (!request->IsDone()) co_await Engine::NextFrame{};
        answer = {request->Succeeded(), request};
    }
    const std::string body = answer.Request ? answer.Request->Text() : std::string();
    if (!answer.IsSuccess || body.empty()) {
        // NotInitialized rather than Failed, because the state test at the start would otherwise
        // stop a later call from asking again.
        SetState(Core::ServiceState::NotInitialized);
        co_return false;
    }
    try {
        const auto items = SaverLoaderObjectBase::FromJson(body);
        if (const std::string* min = SaverLoaderObjectBase::Find(items, GetPlatformBasedKey());
            min && IsUpdateNeeded(currentVersion_, *min)) {
            SetState(Core::ServiceState::Failed);
            co_return false;
        }
    } catch (const std::exception& e) {
        Engine::Debug::LogException(e);
    }
    SetState(Core::ServiceState::Success);
    co_return true;
}

}  // namespace Services::ConcreteServices::CheckVersion
