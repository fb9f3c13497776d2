/*
 * Turns single values into key-value text and back by handing the work to the engine's invariant
 * and date-text functions. ToText and FromText in the header pick among these by type, so both
 * halves of a Format/Parse pair must agree on the form or stored values stop reading back.
 */
#include "CommonCode/Packages/SQLiteDatabase/PrefsValueText.h"

#include "engine/sql/DateText.h"
#include "engine/text/Invariant.h"

namespace Packages::SQLiteDatabase::DatabasePrefs::ValueText {
namespace {
std::string_view Trim(std::string_view s) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}
}  // namespace

std::string FormatBool(bool v) { return Engine::Invariant::FormatBool(v); }
std::string FormatInt(std::int64_t v) { return Engine::Invariant::FormatInt(v); }
std::string FormatUInt(std::uint64_t v) { return Engine::Invariant::FormatUInt(v); }
std::string FormatFloat(float v) { return Engine::Invariant::FormatFloat(v); }
std::string FormatDouble(double v) { return Engine::Invariant::FormatDouble(v); }
std::string FormatDate(const Engine::DateTime& v) {
    return Engine::Sql::FormatDateText(v, Engine::Sql::DateTextForm::General);
}

std::optional<bool> ParseBool(std::string_view text) { return Engine::Invariant::ParseBool(text); }
std::optional<std::int64_t> ParseInt(std::string_view text) { return Engine::Invariant::ParseInt64(text); }
// Read as signed first, so "-1" converts and is then refused by the sign check instead of wrapping
// to a huge value in the cast.
std::optional<std::uint64_t> ParseUInt(std::string_view text) {
    auto v = Engine::Invariant::ParseInt64(text);
    if (!v || *v < 0) return std::nullopt;
    return static_cast<std::uint64_t>(*v);
}
std::optional<double> ParseDouble(std::string_view text) { return Engine::Invariant::ParseDouble(text); }
std::optional<float> ParseFloat(std::string_view text) { return Engine::Invariant::ParseFloat(text); }

std::optional<Engine::DateTime> ParseDate(std::string_view text) {
    // Trims the ends only: the blank between date and time stays. The other parsers get their text
    // untrimmed.
    return Engine::Sql::ParseDateText(Trim(text), Engine::Sql::DateTextForm::General);
}

}  // namespace Packages::SQLiteDatabase::DatabasePrefs::ValueText
