/*
 * Converts a parameter's value to text according to the type it holds.
 */
#include "Services/ConcreteServices/Analytics/AnalyticsParam.h"

#include "engine/text/Invariant.h"

namespace Services::ConcreteServices::Analytics {

std::string AnalyticsParam::ValueText() const {
    // std::visit needs a callable overload for each alternative of ValueType, so extend this
    // struct when adding one there.
    struct Text {
        std::string operator()(const std::string& v) const { return v; }
        std::string operator()(std::int64_t v) const { return Engine::Invariant::FormatInt(v); }
        std::string operator()(double v) const { return Engine::Invariant::FormatDouble(v); }
        std::string operator()(bool v) const { return Engine::Invariant::FormatBool(v); }
    };
    return std::visit(Text{}, value_);
}

}  // namespace Services::ConcreteServices::Analytics
