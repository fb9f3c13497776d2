#pragma once
// A time source that takes the time from the "date" header of public web sites. Nothing in the game
// creates it; before a date was fetched its time is 0 (0001-01-01 00:00:00).
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "Systems/TimeManager/TimeBehaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/text/DateTime.h"

namespace Systems::TimeManager {

class InternetTimeBehaviour : public TimeBehaviour {
public:
    static constexpr const char* SAFE_TIME_KEY = "SAFE_TIME_KEY";

    // The addresses asked in turn; a setting of the program.
    static std::array<std::string, 3>& Sites();

    // Starts a fetch on `host` unless one is running; the fetched time arrives through OnTimeFetched.
    // (Without a host nothing starts: a warning says so.)
    void UpdateTime() override;
    void SetHost(Engine::Component* host) { host_ = host; }
    std::int64_t Time() override;

    // Kept in the hash-guarded preferences as the decimal text of the date's packed form (ticks in the
    // low 62 bits, kind in the top two). Writing none deletes the key.
    static std::optional<Engine::DateTime> SavedTime();
    static void SetSavedTime(std::optional<Engine::DateTime> value);
    static std::int64_t ToBinary(const Engine::DateTime& d);
    static Engine::DateTime FromBinary(std::int64_t packed);

    // The three sites in turn until a date is known, then OnTimeFetched; finally onExit.
    Engine::Routine FetchInternetTime(std::function<void()> onExit);
    // GET the uri and keep the date of its "date" header.
    static Engine::Routine GetDateTime(std::string uri);
    // "ddd, dd MMM yyyy HH:mm:ss 'GMT'" as a UTC date; none (logged) when the text does not match.
    static std::optional<Engine::DateTime> ParseHeader(const std::string& dateHeader);

    static std::optional<Engine::DateTime>& InternetDateTime() { return _internetDateTime; }

private:
    static inline std::optional<Engine::DateTime> _internetDateTime;
    Engine::Ref<Engine::Component> host_;  // empty once the host is destroyed
    Engine::RoutineHandle _getTime;
};

}  // namespace Systems::TimeManager
