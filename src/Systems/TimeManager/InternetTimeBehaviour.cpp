/*
 * Asks web sites in turn for the time and keeps the first date it can read from a response header.
 * UpdateTime starts the fetch as a routine on the host component, GetDateTime makes one request,
 * and ParseHeader turns the header into a UTC date. The result is static, so all instances share
 * it. SavedTime and SetSavedTime store a date separately; the fetch does not call them.
 */
#include "Systems/TimeManager/InternetTimeBehaviour.h"

#include "CommonCode/Portable/Extensions/Anticheat/SafePlayerPrefs.h"
#include "engine/log/Debug.h"
#include "engine/text/Invariant.h"
#include "engine/web/WebRequest.h"

namespace Systems::TimeManager {

using Patterns::Portable::Extensions::Anticheat::SafePlayerPrefs;

std::array<std::string, 3>& InternetTimeBehaviour::Sites() {
    static std::array<std::string, 3> sites{};
    return sites;
}

void InternetTimeBehaviour::UpdateTime() {
    // A second routine alongside the first would repeat the requests and the announcement.
    if (_getTime.IsRunning()) return;
    Engine::Component* host = host_.Get();
    if (!host) {
        Engine::Debug::LogWarning("[TimeManager] -> Internet time: no routine host, nothing fetched");
        return;
    }
    _getTime = Engine::StartRoutine(host, FetchInternetTime({}));
}

std::int64_t InternetTimeBehaviour::Time() { return _internetDateTime ? _internetDateTime->Ticks() : 0; }

// The kind is shifted above the ticks: kind value 1 with 5 ticks gives 4611686018427387909. Kind
// values of 2 and up set the sign bit, so the stored number can be negative.
std::int64_t InternetTimeBehaviour::ToBinary(const Engine::DateTime& d) {
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(d.Kind()) << 62) |
                                     (static_cast<std::uint64_t>(d.Ticks()) & 0x3FFFFFFFFFFFFFFFull));
}

Engine::DateTime InternetTimeBehaviour::FromBinary(std::int64_t packed) {
    // Going unsigned first makes the shift bring in zeros; a negative number would otherwise yield
    // a wrong kind.
    const auto bits = static_cast<std::uint64_t>(packed);
    auto kind = static_cast<Engine::DateTimeKind>(bits >> 62);
    if (kind != Engine::DateTimeKind::Utc && kind != Engine::DateTimeKind::Local)
        kind = Engine::DateTimeKind::Unspecified;
    return Engine::DateTime(static_cast<std::int64_t>(bits & 0x3FFFFFFFFFFFFFFFull), kind);
}

std::optional<Engine::DateTime> InternetTimeBehaviour::SavedTime() {
    if (!SafePlayerPrefs::HasKey(SAFE_TIME_KEY)) return std::nullopt;
    // The fallback is packed like a stored value, so if GetString returns it, the parse below
    // succeeds and gives the current UTC time.
    const std::string fallback = Engine::Invariant::FormatInt(ToBinary(Engine::DateTime::UtcNow()));
    const std::string text = SafePlayerPrefs::GetString(SAFE_TIME_KEY, fallback);
    const auto packed = Engine::Invariant::ParseInt64(text);
    if (!packed) {
        Engine::Debug::LogError("[TimeManager] -> " + std::string(SAFE_TIME_KEY) + " is not a packed date: " + text);
        return std::nullopt;
    }
    return FromBinary(*packed);
}

void InternetTimeBehaviour::SetSavedTime(std::optional<Engine::DateTime> value) {
    if (!value) {
        SafePlayerPrefs::DeleteKey(SAFE_TIME_KEY);
        return;
    }
    SafePlayerPrefs::SetString(SAFE_TIME_KEY, Engine::Invariant::FormatInt(ToBinary(*value)));
}

Engine::Routine InternetTimeBehaviour::FetchInternetTime(std::function<void()> onExit) {
    for (const std::string& site : Sites()) {
        // A date already held, even from an earlier fetch, ends the loop before any request, and
        // that same date is announced again.
        if (_internetDateTime) break;
        if (site.empty()) continue;
        co_await GetDateTime(site);
    }
    if (_internetDateTime) InvokeOnTimeFetched(_internetDateTime->Ticks());
    if (onExit) onExit();
}

// The uri is taken by value because the routine outlives the call's first suspension, when a
// reference might no longer be valid. Each early return leaves the date unset, so the caller moves
// on to the next site.
Engine::Routine InternetTimeBehaviour::GetDateTime(std::string uri) {
    auto request = Engine::WebRequest::Get(uri);
    request->Send();
    while (!request->IsDone()) co_await Engine::NextFrame{};
    if (!request->Error().empty()) co_return;
    const auto header = request->GetResponseHeader("date");
    if (!header || header->empty()) co_return;
    _internetDateTime = ParseHeader(*header);
    request->Dispose();
}

std::optional<Engine::DateTime> InternetTimeBehaviour::ParseHeader(const std::string& dateHeader) {
    auto parsed = Engine::DateTime::ParseExact(dateHeader, "ddd, dd MMM yyyy HH:mm:ss 'GMT'");
    if (!parsed) {
        Engine::Debug::LogException("[TimeManager] Cant Parse " + dateHeader, "FormatException");
        return std::nullopt;
    }
    // The format matches GMT as literal text, which sets no time zone, so the kind is marked as
    // UTC here.
    return Engine::DateTime::SpecifyKind(*parsed, Engine::DateTimeKind::Utc);
}

}  // namespace Systems::TimeManager
