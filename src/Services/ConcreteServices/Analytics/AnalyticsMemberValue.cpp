/*
 * Turns one registered member of a message into a parameter value by way of the type registry. The
 * message's runtime type locates the object that holds the member, and the member's kind then
 * picks a typed read or a text conversion.
 */
#include "Services/ConcreteServices/Analytics/AnalyticsMemberValue.h"

#include <cstdint>
#include <string>

#include "engine/text/Invariant.h"
#include "engine/types/TypeRegistry.h"

namespace Services::ConcreteServices::Analytics {

namespace {
template <class V>
V ReadAs(const Engine::FieldInfo& member, const void* object) {
    // V must be exactly the member's stored type, since the cast from void is unchecked.
    V value{};
    member.Read(object, [&value](const void* p) { value = *static_cast<const V*>(p); });
    return value;
}
}  // namespace

std::optional<AnalyticsParam::ValueType> ReadMemberValue(const Engine::FieldInfo& member,
                                                         const Architecture::EventManager::IEventData& message) {
    const Engine::TypeInfo* type = Engine::TypeRegistry::Find(std::type_index(typeid(message)));
    if (!type || !member.CanRead()) return std::nullopt;
    // The cast to void yields the address of the most derived object, which matches the runtime
    // type found above; Upcast then moves it to the part that declares the member.
    const void* object = type->Upcast(dynamic_cast<const void*>(&message), member.Owner());
    if (!object) return std::nullopt;
    switch (member.Kind()) {
        case Engine::ValueKind::Bool: return ReadAs<bool>(member, object);
        case Engine::ValueKind::Int32: return std::int64_t{ReadAs<std::int32_t>(member, object)};
        case Engine::ValueKind::Int64: return ReadAs<std::int64_t>(member, object);
        case Engine::ValueKind::Float: {
            const float value = ReadAs<float>(member, object);
            // Widening 0.1f directly would give 0.10000000149011612; going through the text "0.1"
            // gives the double 0.1. The widened value remains the fallback if parsing fails.
            return Engine::Invariant::ParseDouble(Engine::Invariant::FormatFloat(value)).value_or(value);
        }
        case Engine::ValueKind::Double: return ReadAs<double>(member, object);
        case Engine::ValueKind::Text: return ReadAs<std::string>(member, object);
        case Engine::ValueKind::Optional: {
            auto text = member.GetText(object);
            if (!text || text->empty()) return std::nullopt;
            return *text;
        }
        default: {
            auto text = member.GetText(object);
            if (!text) return std::nullopt;
            return *text;
        }
    }
}

}  // namespace Services::ConcreteServices::Analytics
