#pragma once
// The two date-time texts the data layer stores: "yyyy-MM-dd HH:mm:ss" in date-time columns and the
// invariant general form "MM/dd/yyyy HH:mm:ss" in key-value texts. Whole seconds; the kind is not
// stored and reads back as unspecified.
#include <optional>
#include <string>
#include <string_view>

#include "engine/text/DateTime.h"

namespace Engine::Sql {

enum class DateTextForm {
    Column,   // yyyy-MM-dd HH:mm:ss
    General,  // MM/dd/yyyy HH:mm:ss
};

std::string FormatDateText(const DateTime& value, DateTextForm form);
// Exactly the form asked for (two-digit fields, four-digit year, 24-hour clock); none otherwise.
std::optional<DateTime> ParseDateText(std::string_view text, DateTextForm form);

}  // namespace Engine::Sql
