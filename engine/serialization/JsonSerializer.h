#pragma once
// The full JSON serializer: any described value (a registered record, a list, an optional, a
// scalar). Records by their public members (fields and properties) and members marked
// JsonPropertyAttribute, the class's own first, then its base's, under their registered names;
// enums as numbers (read from a number or a member name); engine vectors and quaternions in the
// engine utility's form; members whose type is an engine object left out; compact text. Maps are
// objects (integer keys as decimal texts), sets of integers arrays, an untyped value a number, a
// text or null.
// Reading: "null" gives none for an optional or std::shared_ptr value; "[]" an empty list; "{}" a
// default record; missing members keep their defaults; a value of the wrong JSON type is an error.
// A map read into one that creation already filled gets the document's entries added (or replaced);
// a list or set is replaced (appended to with AppendToLists).
// Settings (JsonSerializerSettings.h) add a contract resolver and converters.
#include <string>
#include <string_view>

#include "engine/serialization/JsonSerializerSettings.h"
#include "engine/serialization/ParseResult.h"
#include "engine/types/TypeRegistry.h"

namespace Engine {

class JsonSerializer {
public:
    template <class V>
    static std::string Serialize(const V& value, const JsonSerializerSettings* settings = nullptr) {
        return Serialize(ValueTypeOf<V>(), &value, settings);
    }
    template <class V>
    static ParseResult<V> Deserialize(std::string_view text, const JsonSerializerSettings* settings = nullptr) {
        V value{};
        auto st = Populate(text, ValueTypeOf<V>(), &value, settings);
        if (!st) return ParseResult<V>::Failure(st.Error());
        return ParseResult<V>::Success(std::move(value));
    }
    // Reads into an existing value; on an error it may be partly filled.
    template <class V>
    static ParseStatus Populate(std::string_view text, V& target, const JsonSerializerSettings* settings = nullptr) {
        return Populate(text, ValueTypeOf<V>(), &target, settings);
    }

    // A failed write logs an error and answers an empty text (so does a converter that writes
    // nothing for the value itself).
    static std::string Serialize(const ValueType& type, const void* value,
                                 const JsonSerializerSettings* settings = nullptr);
    static ParseStatus Populate(std::string_view text, const ValueType& type, void* value,
                                const JsonSerializerSettings* settings = nullptr);
};

}  // namespace Engine
