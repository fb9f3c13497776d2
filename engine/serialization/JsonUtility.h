#pragma once
// The engine's JSON utility: a registered record's serialized fields (public fields and fields
// marked SerializeFieldAttribute, base class first, declaration order), compact text. Engine
// vectors and quaternions as {"x":..,"y":..,"z":..}, enums as numbers, absent texts (and other
// absent values) written as their defaults ("" for a text). Reading fills the record: members
// missing from the text keep their defaults, unknown members are ignored.
#include <string>
#include <string_view>

#include "engine/serialization/ParseResult.h"
#include "engine/types/TypeRegistry.h"

namespace Engine {

class JsonUtility {
public:
    template <class T>
    static std::string ToJson(const T& record) {
        return ToJson(ValueTypeOf<T>(), &record);
    }
    // A new T filled from the text.
    template <class T>
    static ParseResult<T> FromJson(std::string_view text) {
        T value{};
        auto st = FromJsonOverwrite(text, ValueTypeOf<T>(), &value);
        if (!st) return ParseResult<T>::Failure(st.Error());
        return ParseResult<T>::Success(std::move(value));
    }
    // Fills an existing record; on an error the record may be partly filled.
    template <class T>
    static ParseStatus FromJsonOverwrite(std::string_view text, T& record) {
        return FromJsonOverwrite(text, ValueTypeOf<T>(), &record);
    }

    // Untyped forms (the value must be a registered record, an engine vector or a rotation). A failed
    // write logs an error and answers an empty text.
    static std::string ToJson(const ValueType& type, const void* record);
    static ParseStatus FromJsonOverwrite(std::string_view text, const ValueType& type, void* record);
};

}  // namespace Engine
