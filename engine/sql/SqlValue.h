#pragma once
// A bound parameter or a scalar result: null, integer, real or text.
#include <cstdint>
#include <string>
#include <variant>

namespace Engine::Sql {

using SqlNull = std::monostate;

struct SqlValue {
    std::variant<SqlNull, std::int64_t, double, std::string> value;

    SqlValue() = default;
    SqlValue(SqlNull) {}
    SqlValue(bool v) : value(static_cast<std::int64_t>(v ? 1 : 0)) {}
    SqlValue(int v) : value(static_cast<std::int64_t>(v)) {}
    SqlValue(long v) : value(static_cast<std::int64_t>(v)) {}
    SqlValue(long long v) : value(static_cast<std::int64_t>(v)) {}
    SqlValue(float v) : value(static_cast<double>(v)) {}
    SqlValue(double v) : value(v) {}
    SqlValue(std::string v) : value(std::move(v)) {}
    SqlValue(const char* v) : value(std::string(v)) {}

    bool IsNull() const { return std::holds_alternative<SqlNull>(value); }
    bool operator==(const SqlValue&) const = default;
};

}  // namespace Engine::Sql
