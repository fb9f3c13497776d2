/*
 * Judges one condition: the constructor splits the row's parameter into expected texts and picks a
 * predicate for the comparer, and CompareConfigs runs that predicate over the texts against the
 * value last given to SetData. No result is cached, so each IsActive call compares afresh.
 */
#include "Game/Offers/Conditions/ConditionEntity.h"

#include "engine/log/Debug.h"
#include "engine/text/Invariant.h"

namespace Scripts::Offers {

namespace {

// Empty pieces are kept so that positions stay true for "[,]": "5,,9" gives "5", "" and "9". An
// empty text gives no pieces, not one empty piece, and CompareConfigs relies on that to notice a
// missing value.
std::vector<std::string> SplitKeepingEmpty(const std::string& text) {
    std::vector<std::string> out;
    if (text.empty()) return out;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        out.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return out;
}

template <class Compare>
bool Numeric(const std::string& expected, const ConditionValue& actual, Compare compare) {
    const auto a = actual.ToNumber();
    const auto e = Engine::Invariant::ParseFloat(expected);
    // The actual value is the left operand: ">" with expected "10" and actual 12 tests 12 > 10.
    return a && e && compare(*a, *e);
}

}  // namespace

ConditionEntity::ConditionEntity(const ConditionsConfig& config)
    : _id(config.Id),
      _type(config.Type),
      _isTriggeringOffers(config.IsTriggeringOffers),
      _comparer(config.Comparer),
      _expectedValues(SplitKeepingEmpty(config.Param)),
      _comparePredicate(Choose(config.Comparer)) {}

ConditionEntity::Predicate ConditionEntity::Choose(const std::string& comparer) {
    if (comparer == "==")
        return [](const std::string& e, const ConditionValue& a, int) { return a.IsText() && a.Text() == e; };
    if (comparer == "!=")
        return [](const std::string& e, const ConditionValue& a, int) { return !(a.IsText() && a.Text() == e); };
    if (comparer == ">")
        return [](const std::string& e, const ConditionValue& a, int) {
            return Numeric(e, a, [](float x, float y) { return x > y; });
        };
    if (comparer == ">=")
        return [](const std::string& e, const ConditionValue& a, int) {
            return Numeric(e, a, [](float x, float y) { return x >= y; });
        };
    if (comparer == "<")
        return [](const std::string& e, const ConditionValue& a, int) {
            return Numeric(e, a, [](float x, float y) { return x < y; });
        };
    if (comparer == "<=")
        return [](const std::string& e, const ConditionValue& a, int) {
            return Numeric(e, a, [](float x, float y) { return x <= y; });
        };
    // The index tells the bounds apart: "5,10" tests actual >= 5 at index 0 and actual <= 10 at
    // index 1, so 5 and 10 hold and 11 does not. A single value sets only a lower bound.
    if (comparer == "[,]")
        return [](const std::string& e, const ConditionValue& a, int index) {
            if (index == 0) return Numeric(e, a, [](float x, float y) { return x >= y; });
            return Numeric(e, a, [](float x, float y) { return x <= y; });
        };
    // Becomes an empty std::function, which CompareConfigs tests first because calling one throws.
    return nullptr;
}

bool ConditionEntity::CompareConfigs() const {
    // Logged ahead of the early return, so a row without expected values is reported even before a
    // value has arrived, and again at each call.
    if (_expectedValues.empty()) Engine::Debug::LogError("Missed Value for Condition: " + _id);
    if (_actualValue.IsNone() || !_comparePredicate || _expectedValues.empty()) return false;
    const bool all = _comparer == "[,]";
    bool any = false;
    // Starting from true relies on the empty list having been turned away above; otherwise "[,]"
    // would hold with no bounds at all.
    bool every = true;
    for (std::size_t i = 0; i < _expectedValues.size(); ++i) {
        const bool holds = _comparePredicate(_expectedValues[i], _actualValue, static_cast<int>(i));
        any = any || holds;
        every = every && holds;
    }
    return all ? every : any;
}

}  // namespace Scripts::Offers
