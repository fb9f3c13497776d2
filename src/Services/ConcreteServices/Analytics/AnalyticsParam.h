#pragma once
// One parameter of an analytics event: a name and a value of any simple kind.
#include <cstdint>
#include <string>
#include <variant>

namespace Services::ConcreteServices::Analytics {

class AnalyticsParam {
public:
    using ValueType = std::variant<std::string, std::int64_t, double, bool>;

    // The value is the empty text.
    explicit AnalyticsParam(std::string name) : name_(std::move(name)), value_(std::string()) {}
    AnalyticsParam(std::string name, std::string value) : name_(std::move(name)), value_(std::move(value)) {}
    AnalyticsParam(std::string name, const char* value) : name_(std::move(name)), value_(std::string(value)) {}
    AnalyticsParam(std::string name, std::int64_t value) : name_(std::move(name)), value_(value) {}
    AnalyticsParam(std::string name, int value) : name_(std::move(name)), value_(std::int64_t{value}) {}
    AnalyticsParam(std::string name, double value) : name_(std::move(name)), value_(value) {}
    AnalyticsParam(std::string name, bool value) : name_(std::move(name)), value_(value) {}

    const std::string& Name() const { return name_; }
    const ValueType& Value() const { return value_; }
    void SetValue(ValueType value) { value_ = std::move(value); }

    // The value in the invariant text form: decimal integers, shortest round-trip doubles,
    // "True"/"False".
    std::string ValueText() const;

private:
    std::string name_;
    ValueType value_;
};

}  // namespace Services::ConcreteServices::Analytics
