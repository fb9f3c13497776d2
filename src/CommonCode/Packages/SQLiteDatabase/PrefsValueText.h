#pragma once
// The invariant texts of key-value values: "True"/"False", decimal integers, floats with a decimal
// point and no grouping (the engine's shortest round-trip form, engine/text/Invariant.h), dates as
// "MM/dd/yyyy HH:mm:ss", texts as themselves and an absent value as no text. Reading accepts these
// forms (blanks around numbers, truth values and dates allowed).
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/text/DateTime.h"

namespace Packages::SQLiteDatabase::DatabasePrefs::ValueText {

std::string FormatBool(bool v);
std::string FormatInt(std::int64_t v);
std::string FormatUInt(std::uint64_t v);
std::string FormatFloat(float v);
std::string FormatDouble(double v);
std::string FormatDate(const Engine::DateTime& v);

std::optional<bool> ParseBool(std::string_view text);
std::optional<std::int64_t> ParseInt(std::string_view text);
std::optional<std::uint64_t> ParseUInt(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<Engine::DateTime> ParseDate(std::string_view text);

template <class T>
inline constexpr bool IsOptional = false;
template <class T>
inline constexpr bool IsOptional<std::optional<T>> = true;

template <class T>
constexpr bool Convertible = std::is_same_v<T, bool> ||
                             (std::is_integral_v<T> && !std::is_same_v<T, char>) || std::is_floating_point_v<T> ||
                             std::is_same_v<T, std::string> || std::is_same_v<T, Engine::DateTime>;

// The text of a value; none for an absent value (a null pointer, an empty optional).
template <class T>
std::optional<std::string> ToText(const T& v) {
    if constexpr (std::is_same_v<T, std::nullptr_t>) {
        return std::nullopt;
    } else if constexpr (IsOptional<T>) {
        if (!v) return std::nullopt;
        return ToText(*v);
    } else if constexpr (std::is_same_v<std::decay_t<T>, const char*> || std::is_same_v<std::decay_t<T>, char*>) {
        if (!v) return std::nullopt;
        return std::string(v);
    } else if constexpr (std::is_array_v<T>) {
        return std::string(v);
    } else if constexpr (std::is_same_v<T, std::string_view>) {
        return std::string(v);
    } else if constexpr (std::is_same_v<T, bool>) {
        return FormatBool(v);
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T> && !std::is_same_v<T, char>) {
        return FormatInt(v);
    } else if constexpr (std::is_integral_v<T> && std::is_unsigned_v<T>) {
        return FormatUInt(v);
    } else if constexpr (std::is_same_v<T, float>) {
        return FormatFloat(v);
    } else if constexpr (std::is_same_v<T, double>) {
        return FormatDouble(v);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return v;
    } else if constexpr (std::is_same_v<T, Engine::DateTime>) {
        return FormatDate(v);
    } else {
        static_assert(sizeof(T) == 0, "this value type has no key-value text");
    }
}

// The value of a text; none when there is no text or it does not convert. Types without a text
// form (enumerations, records) never convert.
template <class T>
std::optional<T> FromText(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    if constexpr (std::is_same_v<T, std::string>) {
        return *text;
    } else if constexpr (std::is_same_v<T, bool>) {
        return ParseBool(*text);
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        auto v = ParseInt(*text);
        if (!v || *v < std::numeric_limits<T>::min() || *v > std::numeric_limits<T>::max()) return std::nullopt;
        return static_cast<T>(*v);
    } else if constexpr (std::is_integral_v<T> && std::is_unsigned_v<T>) {
        auto v = ParseUInt(*text);
        if (!v || *v > std::numeric_limits<T>::max()) return std::nullopt;
        return static_cast<T>(*v);
    } else if constexpr (std::is_same_v<T, float>) {
        return ParseFloat(*text);
    } else if constexpr (std::is_same_v<T, double>) {
        return ParseDouble(*text);
    } else if constexpr (std::is_same_v<T, Engine::DateTime>) {
        return ParseDate(*text);
    } else {
        return std::nullopt;
    }
}

// A short name of T for messages.
template <class T>
const char* TypeName() {
    if constexpr (std::is_same_v<T, bool>)
        return "bool";
    else if constexpr (std::is_same_v<T, std::int32_t>)
        return "int";
    else if constexpr (std::is_same_v<T, std::int64_t>)
        return "long";
    else if constexpr (std::is_same_v<T, float>)
        return "float";
    else if constexpr (std::is_same_v<T, double>)
        return "double";
    else if constexpr (std::is_same_v<T, std::string>)
        return "string";
    else if constexpr (std::is_same_v<T, Engine::DateTime>)
        return "Engine.DateTime";
    else
        return typeid(T).name();
}

}  // namespace Packages::SQLiteDatabase::DatabasePrefs::ValueText
