#pragma once
// Settings of the full JSON serializer: a contract resolver that decides which members are written
// and read, and converters that write and read values of their own types.
//
// Without settings the serializer leaves every engine-object member out. With settings, engine
// objects are members like any other: the resolver may leave them out, a converter may take them,
// and otherwise one is written as the record of the object it refers to (its registered members,
// the resolver applied to them; null when it refers to none) and read back as it is (an engine
// object is never made from JSON). Numbers and dates are always written in the invariant form.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/serialization/ParseResult.h"
#include "engine/types/FieldInfo.h"

namespace Engine {

// One member as the serializer sees it.
struct JsonProperty {
    const FieldInfo* Member = nullptr;
    // The class that declared the member.
    std::type_index DeclaringType = typeid(void);
    // The exact class of its value: the class referred to for an engine object (T of Ref<T>).
    std::type_index PropertyType = typeid(void);
    // Neither written nor read.
    bool Ignored = false;
    // Asked with the owning object before writing; empty: always written.
    std::function<bool(const void* owner)> ShouldSerialize;
};

class JsonContractResolver {
public:
    virtual ~JsonContractResolver() = default;
    // The member as registered: written and read.
    virtual JsonProperty CreateProperty(const FieldInfo& member) const;
};

class JsonConverter {
public:
    virtual ~JsonConverter() = default;
    virtual bool CanConvert(const ValueType& type) const = 0;
    virtual bool CanRead() const { return true; }
    virtual bool CanWrite() const { return true; }
    // The value's JSON text, put into the output as it stands; an empty text writes nothing (the
    // member is left out).
    virtual std::string WriteJson(const ValueType& type, const void* value) const = 0;
    // Reads one value from its JSON text (never called for a JSON null).
    virtual ParseStatus ReadJson(std::string_view json, const ValueType& type, void* value) const = 0;
};

struct JsonSerializerSettings {
    // None: the default resolver.
    std::shared_ptr<const JsonContractResolver> ContractResolver;
    // The first that can convert a value's type takes it.
    std::vector<std::shared_ptr<const JsonConverter>> Converters;
    // Writing: enums by member name (a number no member names stays a number).
    bool EnumsAsNames = false;
    // Writing: indented text, two spaces a level.
    bool Indented = false;
    // Reading: a list that creation already filled is appended to instead of replaced.
    bool AppendToLists = false;
};

}  // namespace Engine
