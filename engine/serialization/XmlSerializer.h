#pragma once
// The XML serializer in the standard document form:
//
//   <?xml version="1.0" encoding="utf-16"?>
//   <PathData xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xmlns:xsd="http://www.w3.org/2001/XMLSchema">
//     <Danger>Low</Danger>
//     <Points>
//       <Vector3>
//         <x>1</x>
//   ...
//
// The root is named after the type (lists "ArrayOf" + item name: "ArrayOfInt", "ArrayOfPathData");
// one element per public field and read-write property, base class first, in declaration order;
// enums as member names; booleans "true"/"false"; invariant shortest numbers; dates without a zone;
// vectors as x/y/z(/w) children; lists as one child per item named after the item type ("int",
// "string", "Vector3", the record's simple name); absent members left out. A null value gives the
// null document (the root marked xsi:nil="true"). The text is UTF-8 even though the declaration
// names UTF-16, as the standard writer does for a string.
//
// Reading accepts that shape: whitespace between elements, unknown elements and any order of the
// member elements (a later duplicate wins); missing elements keep their defaults. The reader never
// processes a DOCTYPE nor expands entities other than the five predefined ones and character
// references; malformed text gives an error.
#include <string>
#include <string_view>

#include "engine/serialization/ParseResult.h"
#include "engine/types/TypeRegistry.h"

namespace Engine {

class XmlSerializer {
public:
    // Longest text the reader accepts.
    static constexpr std::size_t kMaxTextBytes = 16u * 1024u * 1024u;

    template <class V>
    static std::string Serialize(const V& value) {
        return Serialize(ValueTypeOf<V>(), &value);
    }
    // The null document of V (what serializing a null V gives).
    template <class V>
    static std::string NullDocument() {
        return NullDocument(ValueTypeOf<V>());
    }
    template <class V>
    static ParseResult<V> Deserialize(std::string_view text) {
        V value{};
        auto st = Populate(text, ValueTypeOf<V>(), &value);
        if (!st) return ParseResult<V>::Failure(st.Error());
        return ParseResult<V>::Success(std::move(value));
    }
    template <class V>
    static ParseStatus Populate(std::string_view text, V& target) {
        return Populate(text, ValueTypeOf<V>(), &target);
    }

    // The root element name for a value of this type.
    static std::string RootName(const ValueType& type);
    // A failed write (an unregistered record type) logs an error and answers an empty text.
    static std::string Serialize(const ValueType& type, const void* value);
    static std::string NullDocument(const ValueType& type);
    static ParseStatus Populate(std::string_view text, const ValueType& type, void* value);
};

}  // namespace Engine
