/*
 * Creates values tagged with a kind and converts them to integers or text. The kind decides which
 * stored member counts, so every conversion and the comparison switch on it first.
 */
#include "engine/types/AnyValue.h"

#include <cmath>
#include <limits>

#include "engine/types/ValueText.h"

namespace Engine {

AnyValue AnyValue::Integer(std::int64_t n) {
    AnyValue v;
    v.kind_ = Kind::Integer;
    v.integer_ = n;
    return v;
}

AnyValue AnyValue::Number(double d) {
    AnyValue v;
    v.kind_ = Kind::Number;
    v.number_ = d;
    return v;
}

AnyValue AnyValue::Text(std::string text) {
    AnyValue v;
    v.kind_ = Kind::Text;
    v.text_ = std::move(text);
    return v;
}

std::optional<std::int64_t> AnyValue::ToInt64() const {
    switch (kind_) {
        case Kind::None: return 0;
        case Kind::Integer: return integer_;
        case Kind::Number:
            // Only whole, finite numbers convert: 3.0 gives 3, while 2.5 and NaN give nothing. The
            // limit lies just under 2^63, about 9.22e18, which keeps the cast below within range.
            if (!std::isfinite(number_) || number_ != std::floor(number_) || std::fabs(number_) >= 9.2e18)
                return std::nullopt;
            return static_cast<std::int64_t>(number_);
        case Kind::Text: return ValueText::ParseInt64(text_);
    }
    return std::nullopt;
}

std::optional<std::int32_t> AnyValue::ToInt32() const {
    auto n = ToInt64();
    // Narrowed from the 64-bit result, so 3000000000 converts there but gives nothing here.
    if (!n || *n < std::numeric_limits<std::int32_t>::min() || *n > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(*n);
}

std::string AnyValue::ToString() const {
    switch (kind_) {
        case Kind::None: return {};
        case Kind::Integer: return std::to_string(integer_);
        case Kind::Number: return ValueText::DoubleText(number_);
        case Kind::Text: return text_;
    }
    return {};
}

bool AnyValue::operator==(const AnyValue& other) const {
    // Kinds must match before values are compared, so Integer 1 and Number 1.0 are unequal
    // although both convert to 1.
    if (kind_ != other.kind_) return false;
    switch (kind_) {
        case Kind::None: return true;
        case Kind::Integer: return integer_ == other.integer_;
        case Kind::Number: return number_ == other.number_;
        case Kind::Text: return text_ == other.text_;
    }
    return false;
}

}  // namespace Engine
