#pragma once
// An untyped value as a JSON document may hold it: none, a number (whole or not) or a text.
// ToInt32/ToInt64 accept a whole number or a decimal text; none converts to 0; anything else
// (a fraction, other text, out of range) answers nothing.
#include <cstdint>
#include <optional>
#include <string>

namespace Engine {

class AnyValue {
public:
    enum class Kind { None, Integer, Number, Text };

    AnyValue() = default;
    static AnyValue Integer(std::int64_t n);
    static AnyValue Number(double d);
    static AnyValue Text(std::string text);

    Kind GetKind() const { return kind_; }
    bool IsNone() const { return kind_ == Kind::None; }
    bool IsText() const { return kind_ == Kind::Text; }
    bool IsNumber() const { return kind_ == Kind::Integer || kind_ == Kind::Number; }

    std::int64_t IntegerValue() const { return integer_; }
    double NumberValue() const { return kind_ == Kind::Integer ? static_cast<double>(integer_) : number_; }
    // The text of a text value; empty for the others.
    const std::string& TextValue() const { return text_; }

    std::optional<std::int64_t> ToInt64() const;
    std::optional<std::int32_t> ToInt32() const;
    // Invariant text: the number's shortest form, the text itself, "" for none.
    std::string ToString() const;

    bool operator==(const AnyValue& other) const;

private:
    Kind kind_ = Kind::None;
    std::int64_t integer_ = 0;
    double number_ = 0.0;
    std::string text_;
};

}  // namespace Engine
