#pragma once
// One live condition, built from a "Conditions" row: it holds the value of the latest condition event
// of its type and compares it with the row's expected values.
//
// - "==" / "!=": the actual value must be / must not be a text equal to an expected value (a number
//   is never text-equal: a whole number 2 does not hold "==" "2").
// - ">", ">=", "<", "<=": as 32-bit reals (yes/no as 1/0, texts parsed invariantly). A value or an
//   expected text that is not a number does not hold; nothing else stops.
// - "[,]": the first expected value is the lower bound, every later one an upper bound, all included.
// - Every expected value is evaluated; "[,]" needs all of them, the others any one.
// - No value yet: does not hold. No expected values: logs "Missed Value for Condition: " + id and does
//   not hold. An unknown comparer never holds.
#include <functional>
#include <string>
#include <vector>

#include "Game/Offers/Conditions/ConditionValue.h"
#include "Game/Offers/Configs/ConditionsConfig.h"

namespace Scripts::Offers {

class ConditionEntity {
public:
    explicit ConditionEntity(const ConditionsConfig& config);

    const std::string& Id() const { return _id; }
    ConditionType Type() const { return _type; }
    bool IsTriggeringOffers() const { return _isTriggeringOffers; }

    bool IsActive() const { return CompareConfigs(); }
    bool CompareConfigs() const;
    void SetData(ConditionValue value) { _actualValue = std::move(value); }
    const ConditionValue& ActualValue() const { return _actualValue; }

private:
    using Predicate = std::function<bool(const std::string& expected, const ConditionValue& actual, int index)>;
    static Predicate Choose(const std::string& comparer);

    std::string _id;
    ConditionType _type;
    bool _isTriggeringOffers;
    std::string _comparer;
    std::vector<std::string> _expectedValues;
    ConditionValue _actualValue;
    Predicate _comparePredicate;
};

}  // namespace Scripts::Offers
