/*
 * Converts single values to text and back, working on untyped memory that a ValueType descriptor
 * explains. Format and Parse switch on the descriptor's kind, cast the pointer to the matching C++
 * type, and use the descriptor's function pointers for enums, dates and optionals. An optional
 * recurses into its element's descriptor. Number parsing goes through the typed parsers, which can
 * also be called directly. The pointer must address a live object of the described type, since
 * nothing here checks it.
 */
#include "engine/types/ValueText.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "engine/types/TypeRegistry.h"

namespace Engine::ValueText {

namespace {
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r' || s.front() == '\n'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
        s.remove_suffix(1);
    return s;
}

// from_chars accepts neither leading blanks nor a plus sign, so both are removed first. A lone "+"
// leaves nothing and gives none.
template <class N>
std::optional<N> ParseNumber(std::string_view s) {
    s = Trim(s);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty()) return std::nullopt;
    N v{};
    std::from_chars_result r;
    if constexpr (std::is_floating_point_v<N>)
        r = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
    else
        r = std::from_chars(s.data(), s.data() + s.size(), v);
    // The error code covers malformed and out-of-range text alike: 2147483648 fails as an int32.
    // The end check rejects leftovers: "12x" yields 12 but stops at the x.
    if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
    return v;
}

template <class F>
std::string ShortestText(F v) {
    // to_chars would spell these nan and inf; the names used here are the ones ParseFloat and
    // ParseDouble match.
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    char buf[64];
    // Without a precision, to_chars writes the fewest digits that read back exactly, so 0.1f gives
    // "0.1". It adds no terminating null, so r.ptr marks the end.
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}
}  // namespace

std::string FloatText(float v) { return ShortestText(v); }
std::string DoubleText(double v) { return ShortestText(v); }

std::optional<std::int32_t> ParseInt32(std::string_view s) { return ParseNumber<std::int32_t>(s); }
std::optional<std::int64_t> ParseInt64(std::string_view s) { return ParseNumber<std::int64_t>(s); }
// Reads straight into a float, so 1e39 is out of range here although ParseDouble takes it.
std::optional<float> ParseFloat(std::string_view s) {
    auto t = Trim(s);
    if (t == "NaN") return std::nanf("");
    if (t == "Infinity") return HUGE_VALF;
    if (t == "-Infinity") return -HUGE_VALF;
    return ParseNumber<float>(s);
}
std::optional<double> ParseDouble(std::string_view s) {
    auto t = Trim(s);
    if (t == "NaN") return std::nan("");
    if (t == "Infinity") return HUGE_VAL;
    if (t == "-Infinity") return -HUGE_VAL;
    return ParseNumber<double>(s);
}

std::optional<bool> ParseBool(std::string_view s) {
    s = Trim(s);
    // Bit 0x20 separates upper from lower case in ASCII, so T (0x54) becomes t (0x74). The word
    // compared against must be in lower case.
    auto eq = [&](std::string_view w) {
        if (s.size() != w.size()) return false;
        for (std::size_t i = 0; i < s.size(); ++i)
            if ((s[i] | 0x20) != w[i]) return false;
        return true;
    };
    if (eq("true")) return true;
    if (eq("false")) return false;
    return std::nullopt;
}

std::optional<std::string> Format(const ValueType& t, const void* v) {
    switch (t.kind) {
        case ValueKind::Bool: return *static_cast<const bool*>(v) ? "True" : "False";
        case ValueKind::Int32: return std::to_string(*static_cast<const std::int32_t*>(v));
        case ValueKind::Int64: return std::to_string(*static_cast<const std::int64_t*>(v));
        case ValueKind::Float: return FloatText(*static_cast<const float*>(v));
        case ValueKind::Double: return DoubleText(*static_cast<const double*>(v));
        case ValueKind::Text: return *static_cast<const std::string*>(v);
        case ValueKind::Enum: {
            // A number without a member name, or an enum type that is not registered, is written
            // as the number itself.
            std::int64_t n = t.enumGet(v);
            if (const TypeInfo* e = TypeRegistry::Find(t.type))
                if (auto name = e->EnumName(n)) return *name;
            return std::to_string(n);
        }
        case ValueKind::DateTime: return t.dateFormat(v, DateForm::Iso);
        case ValueKind::Optional:
            // has must come before get, which dereferences the optional. The element's kind is not
            // looked at, so even an absent optional list gives an empty text rather than none.
            if (!t.has(v)) return std::string();
            return Format(*t.element, t.get(v));
        default: return std::nullopt;
    }
}

// Scalar cases convert first and write to v only on success, which is what preserves the old
// value. For an Int32, "12x" returns false with the error "'12x' is not a 32-bit integer"; error
// may be null.
bool Parse(const ValueType& t, void* v, std::string_view text, std::string* error) {
    auto fail = [&](const char* what) {
        if (error) *error = "'" + std::string(text) + "' is not " + what;
        return false;
    };
    switch (t.kind) {
        case ValueKind::Bool: {
            auto b = ParseBool(text);
            if (!b) return fail("a truth value");
            *static_cast<bool*>(v) = *b;
            return true;
        }
        case ValueKind::Int32: {
            auto n = ParseInt32(text);
            if (!n) return fail("a 32-bit integer");
            *static_cast<std::int32_t*>(v) = *n;
            return true;
        }
        case ValueKind::Int64: {
            auto n = ParseInt64(text);
            if (!n) return fail("a 64-bit integer");
            *static_cast<std::int64_t*>(v) = *n;
            return true;
        }
        case ValueKind::Float: {
            auto n = ParseFloat(text);
            if (!n) return fail("a number");
            *static_cast<float*>(v) = *n;
            return true;
        }
        case ValueKind::Double: {
            auto n = ParseDouble(text);
            if (!n) return fail("a number");
            *static_cast<double*>(v) = *n;
            return true;
        }
        // Stored exactly as given, blanks included.
        case ValueKind::Text: *static_cast<std::string*>(v) = std::string(text); return true;
        case ValueKind::Enum: {
            const TypeInfo* e = TypeRegistry::Find(t.type);
            // An unregistered enum type has no names to look up, so parsing fails.
            auto n = e ? e->EnumParse(Trim(text)) : std::nullopt;
            if (!n) {
                if (error)
                    *error = "'" + std::string(text) + "' is not a member of " +
                             (e ? e->FullName() : std::string("the enum"));
                return false;
            }
            t.enumSet(v, *n);
            return true;
        }
        case ValueKind::DateTime:
            if (!t.dateParse(v, text)) return fail("a date and time");
            return true;
        case ValueKind::Optional: {
            // The test is on untrimmed text: a single blank goes on to the element, where a number
            // rejects it and a text stores it.
            if (text.empty()) {
                t.reset(v);
                return true;
            }
            // Parse into a fresh value so a failure leaves the optional as it was.
            bool had = t.has(v);
            // An existing value is returned unchanged, otherwise a default one is made. Null means
            // an empty shared pointer whose element cannot be default-constructed, so there is
            // nothing to undo.
            void* inner = t.emplace(v);
            if (!inner) return fail("a value of this type");
            if (Parse(*t.element, inner, text, error)) return true;
            // Only a value created above is removed; an earlier one stays.
            if (!had) t.reset(v);
            return false;
        }
        default:
            if (error) *error = std::string("a ") + ValueKindName(t.kind) + " cannot be set from text";
            return false;
    }
}

}  // namespace Engine::ValueText
