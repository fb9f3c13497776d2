#pragma once
// How one C++ value type is bound to a statement parameter and read from a result column.
// Supported: bool, std::int32_t, std::int64_t, float, double, std::string, Engine::DateTime, enums
// (stored as integers) and std::optional of any of them (a nullable column).
//
// Integers are read as 64-bit values; a 32-bit member takes the value clamped to its range (never its
// low bits). `Unfit(s, c)` says why the stored value does not fit the member (text or a real number
// in an integer column, an integer out of range, no value in a column that must have one); empty
// when it fits. Readers of stored data that must not take a damaged row as it is ask it
// (SQLiteConnection::ForEachRow with a check).
#include <cstdint>
#include <climits>
#include <optional>
#include <string>
#include <type_traits>

#include "engine/sql/DateText.h"
#include "engine/sql/Statement.h"
#include "engine/text/DateTime.h"

namespace Engine::Sql {

enum class ColumnType { Integer, BigInt, Float, Varchar, DateTime };

// The declared type text of a column: "integer", "bigint", "float", "varchar", "datetime".
const char* ColumnTypeName(ColumnType type);

// Reads a date-time column: its "yyyy-MM-dd HH:mm:ss" text, or ticks in an integer column.
// Unreadable text logs an error and gives the default date.
DateTime ReadDateColumn(const Statement& s, int col);

namespace detail {
// What the column holds, for a reason text: "the text 'abc'", "the real number 1e+300", "no value".
std::string StoredValueText(const Statement& s, int col);
// Empty when the column holds an integer in [low, high].
std::string UnfitInteger(const Statement& s, int col, std::int64_t low, std::int64_t high, const char* what);
// Empty when the column holds a number (an integer or a real).
std::string UnfitNumber(const Statement& s, int col);
}  // namespace detail

template <class V, class = void>
struct ColumnTraits {
    static constexpr bool Supported = false;
};

template <>
struct ColumnTraits<bool> {
    static constexpr bool Supported = true;
    static constexpr ColumnType Type = ColumnType::Integer;
    static void Bind(Statement& s, int i, bool v) { s.Bind(i, v ? 1 : 0); }
    static bool Read(const Statement& s, int c) { return s.Int64(c) != 0; }
    static std::string Unfit(const Statement& s, int c) {
        return detail::UnfitInteger(s, c, INT64_MIN, INT64_MAX, "a truth value");
    }
};
template <>
struct ColumnTraits<std::int32_t> {
    static constexpr bool Supported = true;
    static constexpr ColumnType Type = ColumnType::Integer;
    static void Bind(Statement& s, int i, std::int32_t v) { s.Bind(i, v); }
    static std::int32_t Read(const Statement& s, int c) {
        const std::int64_t v = s.Int64(c);
        return v < INT32_MIN ? INT32_MIN : v > INT32_MAX ? INT32_MAX : static_cast<std::int32_t>(v);
    }
    static std::string Unfit(const Statement& s, int c) {
        return detail::UnfitInteger(s, c, INT32_MIN, INT32_MAX, "a 32-bit integer");
    }
};
template <>
struct ColumnTraits<std::int64_t> {
    static constexpr bool Supported = true;
    static constexpr ColumnType Type = ColumnType::BigInt;
    static void Bind(Statement& s, int i, std::int64_t v) { s.Bind(i, v); }
    static std::int64_t Read(const Statement& s, int c) { return s.Int64(c); }
    static std::string Unfit(const Statement& s, int c) {
        return detail::UnfitInteger(s, c, INT64_MIN, INT64_MAX, "a 64-bit integer");
    }
};
template <>
struct ColumnTraits<float> {
    static constexpr bool Supported = true;
    static constexpr ColumnType Type = ColumnType::Float;
    static void Bind(Statement& s, int i, float v) { s.Bind(i, static_cast<double>(v)); }
    static float Read(const Statement& s, int c) { return static_cast<float>(s.Double(c)); }
    static std::string Unfit(const Statement& s, int c) { return detail::UnfitNumber(s, c); }
};
template <>
struct ColumnTraits<double> {
    static constexpr bool Supported = true;
    static constexpr ColumnType Type = ColumnType::Float;
    static void Bind(Statement& s, int i, double v) { s.Bind(i, v); }
    static double Read(const Statement& s, int c) { return s.Double(c); }
    static std::string Unfit(const Statement& s, int c) { return detail::UnfitNumber(s, c); }
};
// A text column: the empty text and no text are both stored as given (empty stays empty).
template <>
struct ColumnTraits<std::string> {
    static constexpr bool Supported = true;
    static constexpr ColumnType Type = ColumnType::Varchar;
    static void Bind(Statement& s, int i, const std::string& v) { s.Bind(i, std::string_view(v)); }
    static std::string Read(const Statement& s, int c) { return std::string(s.Text(c)); }
    static std::string Unfit(const Statement&, int) { return {}; }
};
template <>
struct ColumnTraits<DateTime> {
    static constexpr bool Supported = true;
    static constexpr ColumnType Type = ColumnType::DateTime;
    static void Bind(Statement& s, int i, const DateTime& v) {
        s.Bind(i, std::string_view(FormatDateText(v, DateTextForm::Column)));
    }
    static DateTime Read(const Statement& s, int c) { return ReadDateColumn(s, c); }
    static std::string Unfit(const Statement&, int) { return {}; }  // ReadDateColumn logs bad text
};
template <class E>
struct ColumnTraits<E, std::enable_if_t<std::is_enum_v<E>>> {
    static constexpr bool Supported = true;
    static constexpr ColumnType Type = ColumnType::Integer;
    static void Bind(Statement& s, int i, E v) { s.Bind(i, static_cast<std::int64_t>(v)); }
    static E Read(const Statement& s, int c) { return static_cast<E>(s.Int64(c)); }
    static std::string Unfit(const Statement& s, int c) {
        return detail::UnfitInteger(s, c, INT64_MIN, INT64_MAX, "an integer");
    }
};
template <class V>
struct ColumnTraits<std::optional<V>, std::enable_if_t<ColumnTraits<V>::Supported>> {
    static constexpr bool Supported = true;
    static constexpr bool Nullable = true;
    static constexpr ColumnType Type = ColumnTraits<V>::Type;
    static void Bind(Statement& s, int i, const std::optional<V>& v) {
        if (v)
            ColumnTraits<V>::Bind(s, i, *v);
        else
            s.BindNull(i);
    }
    static std::optional<V> Read(const Statement& s, int c) {
        if (s.IsNull(c)) return std::nullopt;
        return ColumnTraits<V>::Read(s, c);
    }
    static std::string Unfit(const Statement& s, int c) {
        return s.IsNull(c) ? std::string() : ColumnTraits<V>::Unfit(s, c);
    }
};

template <class V>
constexpr bool IsNullableColumn = requires {
    ColumnTraits<V>::Nullable;
};

}  // namespace Engine::Sql
