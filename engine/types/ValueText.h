#pragma once
// Invariant text forms of scalar values (decimal point, no grouping, never the C locale).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/types/ValueType.h"

namespace Engine::ValueText {

// Shortest text that reads back to the same value.
std::string FloatText(float v);
std::string DoubleText(double v);

// Whole text must be the number; surrounding blanks and a leading '+' are accepted.
std::optional<std::int32_t> ParseInt32(std::string_view s);
std::optional<std::int64_t> ParseInt64(std::string_view s);
std::optional<float> ParseFloat(std::string_view s);
std::optional<double> ParseDouble(std::string_view s);
// "True"/"False" in any letter case.
std::optional<bool> ParseBool(std::string_view s);

// A scalar value as text (bool "True"/"False", enums by member name); none for containers,
// records, vectors and engine objects. An absent optional gives an empty text.
std::optional<std::string> Format(const ValueType& type, const void* value);
// Sets a scalar from text; leaves the value as it was and explains in `error` when it does not fit.
bool Parse(const ValueType& type, void* value, std::string_view text, std::string* error);

}  // namespace Engine::ValueText
