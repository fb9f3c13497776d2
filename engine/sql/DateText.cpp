#include "engine/sql/DateText.h"

#include <cstdint>
#include <cstdio>

// Kept apart so that it can be switched over to the engine's date text rules in one place.
namespace Engine::Sql {
namespace {

constexpr std::int64_t kTicksPerSecond = 10000000;
constexpr std::int64_t kSecondsPerDay = 86400;

// Days since 1970-01-01 of a proleptic Gregorian date.
constexpr std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

struct Civil {
    std::int64_t y;
    unsigned m, d;
};

constexpr Civil CivilFromDays(std::int64_t z) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {y + (m <= 2), m, d};
}

constexpr std::int64_t kEpochDays = DaysFromCivil(1, 1, 1);  // 0001-01-01 relative to 1970

bool Digits(std::string_view s, std::size_t at, std::size_t n, int& out) {
    if (at + n > s.size()) return false;
    int v = 0;
    for (std::size_t i = at; i < at + n; ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
        v = v * 10 + (s[i] - '0');
    }
    out = v;
    return true;
}

unsigned DaysInMonth(int y, int m) {
    static constexpr unsigned kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return m == 2 && leap ? 29 : kDays[m - 1];
}

}  // namespace

std::string FormatDateText(const DateTime& value, DateTextForm form) {
    std::int64_t seconds = value.Ticks() / kTicksPerSecond;
    std::int64_t days = seconds / kSecondsPerDay;
    std::int64_t rest = seconds % kSecondsPerDay;
    const Civil c = CivilFromDays(days + kEpochDays);
    const int h = static_cast<int>(rest / 3600), mi = static_cast<int>(rest / 60 % 60), s = static_cast<int>(rest % 60);
    char buf[32];
    if (form == DateTextForm::Column)
        std::snprintf(buf, sizeof buf, "%04d-%02u-%02u %02d:%02d:%02d", static_cast<int>(c.y), c.m, c.d, h, mi, s);
    else
        std::snprintf(buf, sizeof buf, "%02u/%02u/%04d %02d:%02d:%02d", c.m, c.d, static_cast<int>(c.y), h, mi, s);
    return buf;
}

std::optional<DateTime> ParseDateText(std::string_view text, DateTextForm form) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    if (text.size() != 19) return std::nullopt;
    bool ok;
    if (form == DateTextForm::Column) {
        ok = Digits(text, 0, 4, y) && text[4] == '-' && Digits(text, 5, 2, mo) && text[7] == '-' &&
             Digits(text, 8, 2, d) && text[10] == ' ';
    } else {
        ok = Digits(text, 0, 2, mo) && text[2] == '/' && Digits(text, 3, 2, d) && text[5] == '/' &&
             Digits(text, 6, 4, y) && text[10] == ' ';
    }
    ok = ok && Digits(text, 11, 2, h) && text[13] == ':' && Digits(text, 14, 2, mi) && text[16] == ':' &&
         Digits(text, 17, 2, s);
    if (!ok || y < 1 || mo < 1 || mo > 12 || d < 1 || static_cast<unsigned>(d) > DaysInMonth(y, mo) || h > 23 ||
        mi > 59 || s > 59)
        return std::nullopt;
    const std::int64_t days = DaysFromCivil(y, static_cast<unsigned>(mo), static_cast<unsigned>(d)) - kEpochDays;
    const std::int64_t seconds = days * kSecondsPerDay + h * 3600 + mi * 60 + s;
    return DateTime(seconds * kTicksPerSecond);
}

}  // namespace Engine::Sql
