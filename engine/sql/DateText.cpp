/*
 * Turns date-times into stored text and back, taking the pattern for both directions from one
 * lookup so that writer and reader cannot drift apart.
 */
#include "engine/sql/DateText.h"

namespace Engine::Sql {
namespace {
const char* Pattern(DateTextForm form) {
    return form == DateTextForm::Column ? "yyyy-MM-dd HH:mm:ss" : "MM/dd/yyyy HH:mm:ss";
}
}  // namespace

std::string FormatDateText(const DateTime& value, DateTextForm form) { return value.ToString(Pattern(form)); }

std::optional<DateTime> ParseDateText(std::string_view text, DateTextForm form) {
    return DateTime::ParseExact(std::string(text), Pattern(form));
}

}  // namespace Engine::Sql
