/*
 * Converts a condition value by switching on its kind. Whole numbers and yes/no share integer_, so
 * only the kind tells a 1 from a "True", and a value of no kind leaves each switch for an empty
 * result.
 */
#include "Game/Offers/Conditions/ConditionValue.h"

#include "engine/text/Invariant.h"

namespace Scripts::Offers {

std::optional<float> ConditionValue::ToNumber() const {
    switch (kind_) {
        case Kind::Integer:
        // A 32-bit float holds whole numbers exactly only up to 16777216; 16777217 becomes
        // 16777216 here, so large neighbouring values can compare equal.
        case Kind::Bool: return static_cast<float>(integer_);
        case Kind::Real: return static_cast<float>(real_);
        case Kind::Text: return Engine::Invariant::ParseFloat(text_);
        case Kind::None: break;
    }
    return std::nullopt;
}

std::string ConditionValue::ToString() const {
    switch (kind_) {
        case Kind::Integer: return std::to_string(integer_);
        case Kind::Bool: return Engine::Invariant::FormatBool(integer_ != 0);
        case Kind::Real: return Engine::AnyValue::Number(real_).ToString();
        case Kind::Text: return text_;
        case Kind::None: break;
    }
    return {};
}

Engine::AnyValue ConditionValue::ToAny() const {
    switch (kind_) {
        case Kind::Integer: return Engine::AnyValue::Integer(integer_);
        case Kind::Real: return Engine::AnyValue::Number(real_);
        case Kind::Bool: return Engine::AnyValue::Text(ToString());
        case Kind::Text: return Engine::AnyValue::Text(text_);
        case Kind::None: break;
    }
    return {};
}

}  // namespace Scripts::Offers
