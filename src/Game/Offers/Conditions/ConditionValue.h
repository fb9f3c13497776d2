#pragma once
// The value a condition event carries, keeping its kind: a whole number, a real number, yes/no, a
// text, or none. Conditions compare texts as texts and everything else as numbers.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/types/AnyValue.h"

namespace Scripts::Offers {

class ConditionValue {
public:
    enum class Kind { None, Integer, Real, Bool, Text };

    ConditionValue() = default;
    ConditionValue(std::int32_t v) : kind_(Kind::Integer), integer_(v) {}      // NOLINT: a value of its kind
    ConditionValue(std::int64_t v) : kind_(Kind::Integer), integer_(v) {}      // NOLINT
    ConditionValue(float v) : kind_(Kind::Real), real_(v) {}                   // NOLINT
    ConditionValue(double v) : kind_(Kind::Real), real_(v) {}                  // NOLINT
    ConditionValue(bool v) : kind_(Kind::Bool), integer_(v ? 1 : 0) {}         // NOLINT
    ConditionValue(std::string v) : kind_(Kind::Text), text_(std::move(v)) {}  // NOLINT
    ConditionValue(const char* v) : kind_(Kind::Text), text_(v) {}             // NOLINT

    Kind GetKind() const { return kind_; }
    bool IsNone() const { return kind_ == Kind::None; }
    bool IsText() const { return kind_ == Kind::Text; }
    const std::string& Text() const { return text_; }

    // As a 32-bit real: numbers directly, yes/no as 1 or 0, a text parsed (invariant); none for a text
    // that is not a number and for no value.
    std::optional<float> ToNumber() const;
    // Invariant text: the number's shortest form, "True"/"False", the text itself, "" for none.
    std::string ToString() const;
    // The value as the analytics layer reads members (yes/no as "True"/"False").
    Engine::AnyValue ToAny() const;

    bool operator==(const ConditionValue& other) const = default;

private:
    Kind kind_ = Kind::None;
    std::int64_t integer_ = 0;
    double real_ = 0.0;
    std::string text_;
};

}  // namespace Scripts::Offers
