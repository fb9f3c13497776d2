#pragma once
// Composite formatting with positional placeholders, as message texts use them:
//   Format("{0} : {1}", "HP", 12)  -> "HP : 12"
// A placeholder is {index[,alignment][:spec]}; "{{" and "}}" stand for braces. Extra arguments are
// ignored. Values take their invariant text: strings as they are, integers as digits, floats in the
// shortest round-trip form, bools "True"/"False", dates "MM/dd/yyyy HH:mm:ss", spans "c".
// A bad format (an index with no argument, a lone brace, a spec the value does not know) gives the
// text "Format error: <reason> in \"<format>\"" instead of a result: never a crash.
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/text/DateTime.h"

namespace Engine {

// One formatted value. Implicit from the supported types, so Format's arguments need no wrapping.
class FormatArg {
public:
    enum class Type { Text, Int, UInt, Float, Double, Bool, Date, Span };

    FormatArg(const char* s) : type_(Type::Text), text_(s ? s : "") {}
    FormatArg(std::string_view s) : type_(Type::Text), text_(s) {}
    FormatArg(const std::string& s) : type_(Type::Text), text_(s) {}
    FormatArg(char c) : type_(Type::Text), text_(1, c) {}
    FormatArg(bool b) : type_(Type::Bool), int_(b ? 1 : 0) {}
    template <std::signed_integral T>
    requires(!std::same_as<T, char>) FormatArg(T v) : type_(Type::Int), int_(v) {}
    template <std::unsigned_integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>) FormatArg(T v) : type_(Type::UInt), uint_(v) {}
    FormatArg(float v) : type_(Type::Float), double_(static_cast<double>(v)) {}
    FormatArg(double v) : type_(Type::Double), double_(v) {}
    FormatArg(const DateTime& d) : type_(Type::Date), date_(d) {}
    FormatArg(const TimeSpan& s) : type_(Type::Span), span_(s) {}
    // Anything else with a ToString() (vectors, ...) formats as that text.
    template <class T>
    requires(!std::is_arithmetic_v<T> && !std::same_as<T, DateTime> && !std::same_as<T, TimeSpan> &&
             requires(const T& t) {
                 { t.ToString() } -> std::convertible_to<std::string>;
             }) FormatArg(const T& v)
        : type_(Type::Text), text_(v.ToString()) {}

    Type GetType() const { return type_; }
    // The value's text under a format specifier ("" for the default form); false when it does not apply.
    bool Render(std::string_view spec, std::string& out) const;

private:
    Type type_;
    std::string text_;
    std::int64_t int_ = 0;
    std::uint64_t uint_ = 0;
    double double_ = 0.0;
    DateTime date_;
    TimeSpan span_;
};

std::string FormatList(std::string_view format, std::span<const FormatArg> args);

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    if constexpr (sizeof...(Args) == 0) {
        return FormatList(format, {});
    } else {
        const FormatArg list[] = {FormatArg(args)...};
        return FormatList(format, std::span<const FormatArg>(list, sizeof...(Args)));
    }
}

}  // namespace Engine
